# The firmware transfer against the virtual mouse, and the image build.
find_package(benchmark REQUIRED)
add_executable(firmware_bench ${CMAKE_CURRENT_LIST_DIR}/firmware_bench.cpp)
target_link_libraries(firmware_bench PRIVATE zul_core zul_sim benchmark::benchmark)
