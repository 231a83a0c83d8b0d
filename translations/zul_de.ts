<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zulctl</name>
    <message>
        <source>List the mouse's HID interfaces</source>
        <translation>Die HID-Schnittstellen der Maus auflisten</translation>
    </message>
    <message>
        <source>Connect and show the versions and the active profile</source>
        <translation>Verbinden und die Versionen und das aktive Profil zeigen</translation>
    </message>
    <message>
        <source>Read a profile's name, or write a new one</source>
        <translation>Den Namen eines Profils lesen oder einen neuen schreiben</translation>
    </message>
    <message>
        <source>Profile 1 to 5</source>
        <translation>Profil 1 bis 5</translation>
    </message>
    <message>
        <source>The new name: 1 to 11 characters that Windows-1252 holds. All five profiles are loaded and saved back, as the window's rename and APPLY do.</source>
        <translation>Der neue Name: 1 bis 11 Zeichen, die Windows-1252 kennt. Alle fünf Profile werden geladen und zurückgeschrieben, wie es Umbenennen und ÜBERNEHMEN im Fenster tun.</translation>
    </message>
    <message>
        <source>Check, build or flash the mouse's firmware</source>
        <translation>Die Firmware der Maus prüfen, erstellen oder aufspielen</translation>
    </message>
    <message>
        <source>Show the versions and whether an upgrade is needed</source>
        <translation>Die Versionen zeigen und ob ein Upgrade nötig ist</translation>
    </message>
    <message>
        <source>Build the firmware image exactly as it would be sent, and write it to a file</source>
        <translation>Das Firmware-Abbild genau so erstellen, wie es gesendet würde, und in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Intel HEX file (default: the firmware this build carries)</source>
        <translation>Intel-HEX-Datei (Vorgabe: die Firmware, die dieses Programm mitbringt)</translation>
    </message>
    <message>
        <source>Where to write the 32 KiB image</source>
        <translation>Wohin das 32-KiB-Abbild geschrieben wird</translation>
    </message>
    <message>
        <source>Upgrade the mouse's firmware</source>
        <translation>Die Firmware der Maus aktualisieren</translation>
    </message>
    <message>
        <source>Do not ask before upgrading</source>
        <translation>Vor dem Upgrade nicht nachfragen</translation>
    </message>
    <message>
        <source>Show, write and list macro files</source>
        <translation>Makrodateien zeigen, schreiben und auflisten</translation>
    </message>
    <message>
        <source>Show a macro file as the editor shows it</source>
        <translation>Eine Makrodatei so zeigen, wie der Editor sie zeigt</translation>
    </message>
    <message>
        <source>The .rma file; a bare name (Fire or Fire.rma) that is no file here is looked for in the library</source>
        <translation>Die .rma-Datei; ein bloßer Name (Fire oder Fire.rma), der hier keine Datei ist, wird in der Bibliothek gesucht</translation>
    </message>
    <message>
        <source>Print data as JSON</source>
        <translation>Daten als JSON ausgeben</translation>
    </message>
    <message>
        <source>Write a macro file as the library does</source>
        <translation>Eine Makrodatei so schreiben, wie die Bibliothek es tut</translation>
    </message>
    <message>
        <source>The .rma file to write; a bare name (Fire.rma) goes into the library</source>
        <translation>Die zu schreibende .rma-Datei; ein bloßer Name (Fire.rma) kommt in die Bibliothek</translation>
    </message>
    <message>
        <source>The macro's name</source>
        <translation>Der Name des Makros</translation>
    </message>
    <message>
        <source>Events at their time in ms (A@0 A-up@100, 0x001E@0), or the editor's words in order (press:A pause:0.100 release:A, mouse:'Wheel Up')</source>
        <translation>Ereignisse mit ihrer Zeit in ms (A@0 A-up@100, 0x001E@0) oder die Wörter des Editors der Reihe nach (press:A pause:0.100 release:A, mouse:'Wheel Up')</translation>
    </message>
    <message>
        <source>List the macro library with event counts</source>
        <translation>Die Makrobibliothek mit der Zahl der Ereignisse auflisten</translation>
    </message>
    <message>
        <source>Show the five profiles of the mouse</source>
        <translation>Die fünf Profile der Maus zeigen</translation>
    </message>
    <message>
        <source>Print the profile records as JSON</source>
        <translation>Die Profildaten als JSON ausgeben</translation>
    </message>
    <message>
        <source>Change settings of a profile and save all five profiles to the mouse.</source>
        <translation>Einstellungen eines Profils ändern und alle fünf Profile in der Maus speichern.</translation>
    </message>
    <message>
        <source>The profile to change (1..5; default: the active one)</source>
        <translation>Das zu ändernde Profil (1..5; Vorgabe: das aktive)</translation>
    </message>
    <message>
        <source>A JSON object of settings, as 'zulctl --json dump' gives one profile's "settings" (or the profile's whole object)</source>
        <translation>Ein JSON-Objekt mit Einstellungen, wie 'zulctl --json dump' die "settings" eines Profils ausgibt (oder das ganze Objekt des Profils)</translation>
    </message>
    <message>
        <source>Save a profile to a .pro file or load one</source>
        <translation>Ein Profil in eine .pro-Datei speichern oder eine laden</translation>
    </message>
    <message>
        <source>Save profile N to a .pro file</source>
        <translation>Profil N in eine .pro-Datei speichern</translation>
    </message>
    <message>
        <source>Profile 1..5</source>
        <translation>Profil 1..5</translation>
    </message>
    <message>
        <source>The .pro file to write</source>
        <translation>Die zu schreibende .pro-Datei</translation>
    </message>
    <message>
        <source>Load a .pro file into profile N and save to the mouse.</source>
        <translation>Eine .pro-Datei in Profil N laden und in der Maus speichern.</translation>
    </message>
    <message>
        <source>The .pro file to read</source>
        <translation>Die zu lesende .pro-Datei</translation>
    </message>
    <message>
        <source>Look into .pro profile files</source>
        <translation>In .pro-Profildateien hineinsehen</translation>
    </message>
    <message>
        <source>Show the elements of a .pro file</source>
        <translation>Die Elemente einer .pro-Datei zeigen</translation>
    </message>
    <message>
        <source>The .pro file</source>
        <translation>Die .pro-Datei</translation>
    </message>
    <message>
        <source>Print the elements as JSON</source>
        <translation>Die Elemente als JSON ausgeben</translation>
    </message>
    <message>
        <source>Save the mouse's five profiles to a JSON file</source>
        <translation>Die fünf Profile der Maus in eine JSON-Datei sichern</translation>
    </message>
    <message>
        <source>The .json file to write</source>
        <translation>Die zu schreibende .json-Datei</translation>
    </message>
    <message>
        <source>Write a JSON backup back to the mouse.</source>
        <translation>Eine JSON-Sicherung zurück in die Maus schreiben.</translation>
    </message>
    <message>
        <source>The backup file</source>
        <translation>Die Sicherungsdatei</translation>
    </message>
    <message>
        <source>List what differs between a JSON backup and the mouse (exit 0: the same, 3: different, 1: failure)</source>
        <translation>Auflisten, worin sich eine JSON-Sicherung und die Maus unterscheiden (Status 0: gleich, 3: verschieden, 1: Fehler)</translation>
    </message>
    <message>
        <source> The active profile's pointer settings (wheel, double-click, pointer speed and precision) are then applied to the desktop (GNOME, or the program's settings file); --no-desktop leaves the desktop alone.</source>
        <translation> Die Zeigereinstellungen des aktiven Profils (Mausrad, Doppelklick, Zeigergeschwindigkeit und Präzision) werden danach für den Desktop übernommen (GNOME oder die Einstellungsdatei des Programms); --no-desktop lässt den Desktop unverändert.</translation>
    </message>
    <message>
        <source>'%1' is no command.</source>
        <translation>'%1' ist kein Befehl.</translation>
    </message>
    <message>
        <source>Did you mean '%1'?</source>
        <translation>Meinten Sie '%1'?</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>BEFEHL</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>REQUIRED</source>
        <translation>ERFORDERLICH</translation>
    </message>
    <message>
        <source>Excludes</source>
        <translation>Schließt aus</translation>
    </message>
    <message>
        <source>Needs</source>
        <translation>Braucht</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>GANZZAHL</translation>
    </message>
    <message>
        <source>UINT</source>
        <translation>ZAHL</translation>
    </message>
    <message>
        <source>FLOAT</source>
        <translation>KOMMAZAHL</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Run '%1' for the commands.</source>
        <translation>'%1' zeigt die Befehle.</translation>
    </message>
    <message>
        <source>zulctl: configure the Quorvane Zul mouse from the command line</source>
        <translation>zulctl: die Quorvane Zul von der Befehlszeile aus einrichten</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse, a file or the operation failed; 2 usage error; 3 diff found differences; 4 the profiles were saved to the mouse but the desktop refused the pointer settings (set, name, restore, profile import).</source>
        <translation>Rückgabewert: 0 Erfolg; 1 die Maus, eine Datei oder der Vorgang ist gescheitert; 2 Aufruffehler; 3 diff hat Unterschiede gefunden; 4 die Profile wurden in der Maus gespeichert, aber der Desktop hat die Zeigereinstellungen abgelehnt (set, name, restore, profile import).</translation>
    </message>
    <message>
        <source>Use the built-in virtual mouse (state kept in FILE if given)</source>
        <translation>Die eingebaute virtuelle Maus verwenden (Zustand in FILE, falls angegeben)</translation>
    </message>
    <message>
        <source>Write every feature report to standard error</source>
        <translation>Jeden Feature-Report auf die Standardfehlerausgabe schreiben</translation>
    </message>
    <message>
        <source>The mouse to use, by the path 'zulctl list' shows (default: the first that answers)</source>
        <translation>Die zu verwendende Maus, mit dem Pfad, den 'zulctl list' zeigt (Vorgabe: die erste, die antwortet)</translation>
    </message>
    <message>
        <source>Do not apply the active profile's pointer settings to the desktop</source>
        <translation>Die Zeigereinstellungen des aktiven Profils nicht für den Desktop übernehmen</translation>
    </message>
    <message>
        <source>Show the help of a command: zulctl help COMMAND</source>
        <translation>Die Hilfe zu einem Befehl zeigen: zulctl help BEFEHL</translation>
    </message>
    <message>
        <source>A command, e.g. set or 'macro write'</source>
        <translation>Ein Befehl, z. B. set oder 'macro write'</translation>
    </message>
    <message>
        <source>%1 has no JSON form; it prints text.</source>
        <translation>%1 hat keine JSON-Form; es gibt Text aus.</translation>
    </message>
    <message>
        <source>Print this help message and exit</source>
        <translation>Diese Hilfe ausgeben und beenden</translation>
    </message>
    <message>
        <source>Display program version information and exit</source>
        <translation>Die Version ausgeben und beenden</translation>
    </message>
    <message>
        <source>Subcommands</source>
        <translation>Befehle</translation>
    </message>
</context>
</TS>
