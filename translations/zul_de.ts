<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Advice</name>
    <message>
        <source>Quorvane Advice</source>
        <translation>Quorvane-Ratgeber</translation>
    </message>
    <message>
        <source>The arrow and page keys scroll the advice; Escape or Backspace goes back to the topics.</source>
        <translation>Pfeil- und Bildtasten blättern im Rat; Escape oder die Rücktaste führen zurück zu den Themen.</translation>
    </message>
    <message>
        <source>Shows the advice on %1 in this panel.</source>
        <translation>Zeigt in diesem Feld den Rat zu %1.</translation>
    </message>
    <message>
        <source>Goes back to the list of advice topics.</source>
        <translation>Führt zurück zur Liste der Themen.</translation>
    </message>
    <message>
        <source>Zul Introduction</source>
        <translation>Zul-Einführung</translation>
    </message>
    <message>
        <source>ZUL INTRODUCTION</source>
        <translation>ZUL-EINFÜHRUNG</translation>
    </message>
    <message>
        <source>Your Zul can be tuned to the way you play in many ways: how far the cursor travels, how often the mouse reports, how it smooths and corrects your movements, what every button does.

Pick a topic to read what each option does and which values we suggest to start with.

Every setting that lives in the mouse itself can also be changed without this program, through the LCD menu on the mouse.</source>
        <translation>Ihre Zul lässt sich auf vielerlei Weise an Ihre Spielweise anpassen: wie weit der Mauszeiger wandert, wie oft die Maus meldet, wie sie Ihre Bewegungen glättet und korrigiert und was jede Taste tut.

Wählen Sie ein Thema, um zu lesen, was jede Option bewirkt und mit welchen Werten wir den Anfang empfehlen.

Jede Einstellung, die in der Maus selbst gespeichert ist, lässt sich auch ohne dieses Programm ändern: über das LCD-Menü der Maus.</translation>
    </message>
    <message>
        <source>Quorvane Sensora</source>
        <translation>Quorvane Sensora</translation>
    </message>
    <message>
        <source>QUORVANE SENSORA</source>
        <translation>QUORVANE SENSORA</translation>
    </message>
    <message>
        <source>CPI (counts per inch) says how far the cursor moves for each inch the mouse travels on the desk.

The Zul sets its CPI in the sensor itself, so no software has to stretch or interpolate your movements. For the cleanest result keep the desktop pointer speed at the 6th notch and the sensitivity in your games at 1, and choose the speed here.

Two CPI values can be set. The CPI toggle button on top of the mouse switches between them; its LED shows which one is in use.

Each value can be set from 100 to 5,001 CPI.</source>
        <translation>CPI (Counts per Inch) gibt an, wie weit sich der Mauszeiger für jeden Zoll bewegt, den die Maus auf dem Tisch zurücklegt.

Die Zul stellt ihre CPI im Sensor selbst ein, sodass keine Software Ihre Bewegungen strecken oder interpolieren muss. Für das sauberste Ergebnis lassen Sie die Zeigergeschwindigkeit des Desktops auf der 6. Stufe und die Empfindlichkeit in Ihren Spielen auf 1 und wählen die Geschwindigkeit hier.

Zwei CPI-Werte lassen sich einstellen. Die CPI-Taste oben auf der Maus schaltet zwischen ihnen um; ihre LED zeigt, welcher gerade gilt.

Jeder Wert lässt sich von 100 bis 5.001 CPI einstellen.</translation>
    </message>
    <message>
        <source>Quorvane Pulsen</source>
        <translation>Quorvane Pulsen</translation>
    </message>
    <message>
        <source>QUORVANE PULSEN</source>
        <translation>QUORVANE PULSEN</translation>
    </message>
    <message>
        <source>The report rate, also called polling rate, is how many times per second the mouse tells the computer where it is.

Any rate from 125 to 1000 reports per second can be set. You can match it to the frame rate of your game or to the refresh rate of your display: on a 60 Hz display, 960 Hz gives exactly 16 reports per frame.</source>
        <translation>Die Abfragerate (auch Polling-Rate) gibt an, wie oft pro Sekunde die Maus dem Computer meldet, wo sie ist.

Jede Rate von 125 bis 1000 Meldungen pro Sekunde lässt sich einstellen. Sie können sie an die Bildrate Ihres Spiels oder an die Bildwiederholrate Ihres Bildschirms anpassen: Bei einem 60-Hz-Bildschirm ergeben 960 Hz genau 16 Meldungen pro Bild.</translation>
    </message>
    <message>
        <source>Quorvane Glideline</source>
        <translation>Quorvane Glideline</translation>
    </message>
    <message>
        <source>QUORVANE GLIDELINE</source>
        <translation>QUORVANE GLIDELINE</translation>
    </message>
    <message>
        <source>Glideline sets how much the mouse straightens your movements: how strongly it snaps nearly straight lines to straight ones and corrects the path of the cursor.

At 0 the mouse applies none at all. Each step up applies more. The preview beside the slider shows the effect of the chosen level.</source>
        <translation>Glideline legt fest, wie stark die Maus Ihre Bewegungen begradigt: wie kräftig sie fast gerade Linien zu geraden zieht und den Weg des Mauszeigers korrigiert.

Bei 0 begradigt die Maus gar nicht. Jede Stufe darüber begradigt mehr. Die Vorschau neben dem Schieberegler zeigt die Wirkung der gewählten Stufe.</translation>
    </message>
    <message>
        <source>Quorvane Steadix</source>
        <translation>Quorvane Steadix</translation>
    </message>
    <message>
        <source>QUORVANE STEADIX</source>
        <translation>QUORVANE STEADIX</translation>
    </message>
    <message>
        <source>Steadix sets how much the mouse corrects jitter and predicts movement from the raw data of its sensor.

At 0 you get the pure sensor data. Higher levels smooth more and predict more, which helps on poor or uneven surfaces.</source>
        <translation>Steadix legt fest, wie stark die Maus Zittern ausgleicht und Bewegungen aus den Rohdaten ihres Sensors vorhersagt.

Bei 0 erhalten Sie die reinen Sensordaten. Höhere Stufen glätten und sagen mehr voraus, was auf schlechten oder unebenen Unterlagen hilft.</translation>
    </message>
    <message>
        <source>LCD Settings</source>
        <translation>LCD-Einstellungen</translation>
    </message>
    <message>
        <source>LCD SETTINGS</source>
        <translation>LCD-EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>The brightness and the contrast of the small display on the mouse can be set here, from high to low, so that it is easy to read without being distracting.</source>
        <translation>Helligkeit und Kontrast der kleinen Anzeige auf der Maus lassen sich hier von hoch bis niedrig einstellen, sodass sie gut lesbar ist, ohne abzulenken.</translation>
    </message>
    <message>
        <source>Left/Right Mouse Swap</source>
        <translation>Links-/Rechtshänder</translation>
    </message>
    <message>
        <source>LEFT/RIGHT MOUSE SWAP</source>
        <translation>LINKS-/RECHTSHÄNDER</translation>
    </message>
    <message>
        <source>The Zul is built for both hands.

One click switches the whole button setup between the right-handed and the left-handed layout.</source>
        <translation>Die Zul ist für beide Hände gebaut.

Ein Klick schaltet die ganze Tastenbelegung zwischen der Anordnung für Rechtshänder und der für Linkshänder um.</translation>
    </message>
    <message>
        <source>Windows Scroll Wheel Speed</source>
        <translation>Windows-Mausrad</translation>
    </message>
    <message>
        <source>WINDOWS SCROLL WHEEL SPEED</source>
        <translation>WINDOWS-MAUSRAD</translation>
    </message>
    <message>
        <source>Sets how many lines one notch of the wheel scrolls on the desktop.

With &quot;One Page&quot; checked, every notch scrolls a full screen instead.

This setting does not change how the wheel behaves in games.</source>
        <translation>Legt fest, wie viele Zeilen eine Raste des Mausrads auf dem Desktop blättert.

Ist „Eine Seite“ angekreuzt, blättert jede Raste stattdessen einen ganzen Bildschirm.

Diese Einstellung ändert nicht, wie sich das Mausrad in Spielen verhält.</translation>
    </message>
    <message>
        <source>Windows Double Click Speed</source>
        <translation>Windows-Doppelklick</translation>
    </message>
    <message>
        <source>WINDOWS DOUBLE CLICK SPEED</source>
        <translation>WINDOWS-DOPPELKLICK</translation>
    </message>
    <message>
        <source>Sets how quickly two clicks must follow each other to count as a double-click on the desktop. Most people leave it at the default.

Double-click in the Test area to try the speed the slider shows; the desktop takes it after APPLY.

This setting does not affect games.</source>
        <translation>Legt fest, wie schnell zwei Klicks aufeinander folgen müssen, damit der Desktop sie als Doppelklick zählt. Die meisten lassen den Standardwert.

Doppelklicken Sie in das Testfeld, um die Geschwindigkeit zu probieren, die der Schieberegler zeigt; der Desktop übernimmt sie nach „ÜBERN.“.

Diese Einstellung wirkt sich nicht auf Spiele aus.</translation>
    </message>
    <message>
        <source>Windows Pointer Speed</source>
        <translation>Windows-Zeigertempo</translation>
    </message>
    <message>
        <source>WINDOWS POINTER SPEED</source>
        <translation>WINDOWS-ZEIGERTEMPO</translation>
    </message>
    <message>
        <source>We suggest leaving the desktop pointer speed at its default, the 6th notch.

Every other notch makes the desktop scale your movements in software, which costs precision. Set the speed with the CPI of the mouse instead.</source>
        <translation>Wir empfehlen, die Zeigergeschwindigkeit des Desktops auf ihrem Standardwert zu lassen, der 6. Stufe.

Jede andere Stufe lässt den Desktop Ihre Bewegungen in Software umrechnen, was Präzision kostet. Stellen Sie die Geschwindigkeit stattdessen über die CPI der Maus ein.</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Hardware-Beschleunigung</translation>
    </message>
    <message>
        <source>HARDWARE ACCELERATION</source>
        <translation>HARDWARE-BESCHLEUNIGUNG</translation>
    </message>
    <message>
        <source>On very large desktops, or across several screens, acceleration lets a quick movement carry the cursor a long way while slow movements stay precise.

The Zul computes this acceleration in the mouse itself. It can be switched on and off, and its degree set from 0 to 100 %.

We recommend low values.</source>
        <translation>Auf sehr großen Desktops oder über mehrere Bildschirme hinweg lässt die Beschleunigung eine schnelle Bewegung den Mauszeiger weit tragen, während langsame Bewegungen präzise bleiben.

Die Zul berechnet diese Beschleunigung in der Maus selbst. Sie lässt sich ein- und ausschalten und ihr Grad von 0 bis 100 % einstellen.

Wir empfehlen niedrige Werte.</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>Button setup</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>CPI / LCD Menu</source>
        <translation>CPI / LCD-Menü</translation>
    </message>
    <message>
        <source>Chooses what mouse button %1 does: a click, a key, a macro or a special function.</source>
        <translation>Wählt, was Maustaste %1 tut: einen Klick, eine Taste, ein Makro oder eine Sonderfunktion.</translation>
    </message>
    <message>
        <source>Left/Right Handed Mode</source>
        <translation>Links-/Rechtshänder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Sets the mouse up for the left hand: the main and secondary buttons swap.</source>
        <translation>Richtet die Maus für die linke Hand ein: Haupt- und Nebentaste tauschen.</translation>
    </message>
    <message>
        <source>Sets the mouse up for the right hand, with the usual button order.</source>
        <translation>Richtet die Maus für die rechte Hand ein, mit der üblichen Tastenfolge.</translation>
    </message>
    <message>
        <source>Assign Macro</source>
        <translation>Makro zuweisen</translation>
    </message>
    <message>
        <source>Not offered (the name holds &quot;KeyEmulation&quot;): %1</source>
        <translation>Nicht angeboten (der Name enthält „KeyEmulation“): %1</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Makroverwaltung</translation>
    </message>
    <message>
        <source>Profile %1, Button %2</source>
        <translation>Profil %1, Taste %2</translation>
    </message>
    <message>
        <source>Key Emulation...</source>
        <translation>Tastenemulation...</translation>
    </message>
    <message>
        <source>LEFT-HANDED</source>
        <translation>LINKSHÄNDER</translation>
    </message>
    <message>
        <source>RIGHT-HANDED</source>
        <translation>RECHTSHÄNDER</translation>
    </message>
    <message>
        <source>Chooses what mouse button %1 does: a click, a wheel step or another mouse function. This button takes no macro and no key emulation.</source>
        <translation>Wählt, was Maustaste %1 tut: einen Klick, einen Radschritt oder eine andere Mausfunktion. Diese Taste nimmt kein Makro und keine Tastenemulation.</translation>
    </message>
    <message>
        <source>Now it types %1.</source>
        <translation>Jetzt tippt sie %1.</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>Left Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>Mittelklick</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>IE Forward</source>
        <translation>IE vorwärts</translation>
    </message>
    <message>
        <source>IE Backward</source>
        <translation>IE zurück</translation>
    </message>
    <message>
        <source>Tilt Left</source>
        <translation>Neigen links</translation>
    </message>
    <message>
        <source>Tilt Right</source>
        <translation>Neigen rechts</translation>
    </message>
    <message>
        <source>Mouse Wheel Up</source>
        <translation>Mausrad hoch</translation>
    </message>
    <message>
        <source>Mouse Wheel Down</source>
        <translation>Mausrad runter</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Basic Macro</source>
        <translation>Einfaches Makro</translation>
    </message>
    <message>
        <source>Advanced Macro</source>
        <translation>Erweitertes Makro</translation>
    </message>
</context>
<context>
    <name>MacroEditor</name>
    <message>
        <source>Advanced Macro Editor</source>
        <translation>Erweiterter Makroeditor</translation>
    </message>
    <message>
        <source>Key Emulation</source>
        <translation>Tastenemulation</translation>
    </message>
    <message>
        <source>Keeps the changes to your macros and closes the editor.</source>
        <translation>Behält die Änderungen an Ihren Makros und schließt den Editor.</translation>
    </message>
    <message>
        <source>Throws away the changes made since the editor opened and closes it.</source>
        <translation>Verwirft die Änderungen seit dem Öffnen des Editors und schließt ihn.</translation>
    </message>
    <message>
        <source>Closes the editor without keeping the changes, as CANCEL does.</source>
        <translation>Schließt den Editor, ohne die Änderungen zu behalten, wie ABBRUCH.</translation>
    </message>
    <message>
        <source>Opens the web page that answers common questions about macros.</source>
        <translation>Öffnet die Webseite mit Antworten auf häufige Fragen zu Makros.</translation>
    </message>
    <message>
        <source>Adds a new macro to the list; type its name and press Enter.</source>
        <translation>Fügt der Liste ein neues Makro hinzu; geben Sie seinen Namen ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Clears the selected macro and records the keys you press next.</source>
        <translation>Leert das gewählte Makro und zeichnet die Tasten auf, die Sie als Nächstes drücken.</translation>
    </message>
    <message>
        <source>Ends the recording and keeps the keys recorded so far.</source>
        <translation>Beendet die Aufnahme und behält die bisher aufgezeichneten Tasten.</translation>
    </message>
    <message>
        <source>When checked, recording keeps the pauses between your keys.</source>
        <translation>Wenn angekreuzt, behält die Aufnahme die Pausen zwischen Ihren Tasten.</translation>
    </message>
    <message>
        <source>Shows the macro as bars on a timeline, where pauses are dragged.</source>
        <translation>Zeigt das Makro als Balken auf einer Zeitleiste, auf der sich Pausen ziehen lassen.</translation>
    </message>
    <message>
        <source>Adds a bar for a key you type at the end of the timeline.</source>
        <translation>Fügt am Ende der Zeitleiste einen Balken für eine Taste hinzu, die Sie eingeben.</translation>
    </message>
    <message>
        <source>Removes the selected bar from the timeline.</source>
        <translation>Entfernt den gewählten Balken von der Zeitleiste.</translation>
    </message>
    <message>
        <source>Plays the macro again and again.</source>
        <translation>Spielt das Makro immer wieder ab.</translation>
    </message>
    <message>
        <source>Plays the macro for as long as the button is held.</source>
        <translation>Spielt das Makro, solange die Taste gehalten wird.</translation>
    </message>
    <message>
        <source>Empties the key field so that you can type the keys again.</source>
        <translation>Leert das Tastenfeld, damit Sie die Tasten neu eingeben können.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Record Delay</source>
        <translation>Pausen aufnehmen</translation>
    </message>
    <message>
        <source>Enable Advanced Delay Editor</source>
        <translation>Erweiterten Pauseneditor einschalten</translation>
    </message>
    <message>
        <source>The keys, buttons and pauses of the macro in order; right-click to insert or delete.</source>
        <translation>Die Tasten, Maustasten und Pausen des Makros der Reihe nach; Rechtsklick zum Einfügen oder Löschen.</translation>
    </message>
    <message>
        <source>Each key as a bar from its press to its release; drag a bar to move it in time.</source>
        <translation>Jede Taste als Balken vom Drücken bis zum Loslassen; ziehen Sie einen Balken, um ihn zeitlich zu verschieben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRUCH</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>Key recorder</source>
        <translation>Tastenaufnahme</translation>
    </message>
    <message>
        <source>Please type up to 8 keys</source>
        <translation>Bitte bis zu 8 Tasten eingeben</translation>
    </message>
    <message>
        <source>Macro List</source>
        <translation>Makroliste</translation>
    </message>
    <message>
        <source>Record Control</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Delay timeline</source>
        <translation>Pausen-Zeitleiste</translation>
    </message>
    <message>
        <source>This name is already taken or cannot be a file name.</source>
        <translation>Dieser Name ist schon vergeben oder kann kein Dateiname sein.</translation>
    </message>
    <message>
        <source>The macro library could not be changed.</source>
        <translation>Die Makrobibliothek konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not saved: %2.</source>
        <translation>„%1“ wurde nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source> %1 more were not saved either.</source>
        <translation> %1 weitere wurden ebenfalls nicht gespeichert.</translation>
    </message>
    <message>
        <source> Your edits are kept.</source>
        <translation> Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Macro not saved</source>
        <translation>Makro nicht gespeichert</translation>
    </message>
    <message>
        <source>A macro lasts at most 65.535 sec, so the pause was cut to the time that was left. The list shows the pause as stored.</source>
        <translation>Ein Makro dauert höchstens 65,535 s, daher wurde die Pause auf die verbleibende Zeit gekürzt. Die Liste zeigt die Pause so, wie sie gespeichert ist.</translation>
    </message>
    <message>
        <source>Macro Edit</source>
        <translation>Makro bearbeiten</translation>
    </message>
    <message>
        <source>This macro&apos;s pauses already add up to 65.535 sec, the most a macro can last. Shorten a pause to make room for another.</source>
        <translation>Die Pausen dieses Makros ergeben schon 65,535 s, die längste Dauer eines Makros. Kürzen Sie eine Pause, um Platz für eine weitere zu schaffen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Deletes the macro; the buttons that play it lose it.</source>
        <translation>Löscht das Makro; die Tasten, die es abspielen, verlieren es.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Keeps the macro as it is.</source>
        <translation>Lässt das Makro, wie es ist.</translation>
    </message>
    <message>
        <source>Closes this message and goes back to the editor.</source>
        <translation>Schließt diese Meldung und kehrt zum Editor zurück.</translation>
    </message>
    <message>
        <source>A macro name can have at most 99 characters: a button of the mouse keeps no more. Type a shorter name.</source>
        <translation>Ein Makroname darf höchstens 99 Zeichen haben: Eine Taste der Maus speichert nicht mehr. Geben Sie einen kürzeren Namen ein.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>RECORD</source>
        <translation>AUFNEHMEN</translation>
    </message>
    <message>
        <source>STOP RECORDING</source>
        <translation>AUFNAHME STOPP</translation>
    </message>
    <message>
        <source>+ADD</source>
        <translation>+NEU</translation>
    </message>
    <message>
        <source>-DEL</source>
        <translation>-WEG</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>%1 / %2 events</source>
        <translation>%1 / %2 Ereignisse</translation>
    </message>
    <message>
        <source>Recording stopped: a macro holds at most %1 events, and this one has them all. Delete some lines to record more.</source>
        <translation>Aufnahme gestoppt: Ein Makro fasst höchstens %1 Ereignisse, und dieses hat sie alle. Löschen Sie einige Zeilen, um mehr aufzunehmen.</translation>
    </message>
    <message>
        <source>Macro Edit Recording</source>
        <translation>Makro bearbeiten – Aufnahme</translation>
    </message>
    <message>
        <source>The macro list is full: delete a macro first.</source>
        <translation>Die Makroliste ist voll: Löschen Sie zuerst ein Makro.</translation>
    </message>
    <message>
        <source>A macro with this name already exists.</source>
        <translation>Ein Makro mit diesem Namen gibt es schon.</translation>
    </message>
    <message>
        <source>This name cannot be used as a file name.</source>
        <translation>Dieser Name kann nicht als Dateiname dienen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is played by %2.
Delete it? These buttons go back to their own functions.</source>
        <translation>„%1“ wird von %2 abgespielt.
Löschen? Diese Tasten erhalten wieder ihre eigenen Funktionen.</translation>
    </message>
    <message>
        <source>Adds a bar for the key shown in the field.</source>
        <translation>Fügt einen Balken für die Taste im Feld hinzu.</translation>
    </message>
    <message>
        <source>Adds no bar and closes this window.</source>
        <translation>Fügt keinen Balken hinzu und schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Start Record before</source>
        <translation>Aufnahme davor beginnen</translation>
    </message>
    <message>
        <source>Start Record after</source>
        <translation>Aufnahme danach beginnen</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Pause einfügen</translation>
    </message>
    <message>
        <source>Insert Mouse Event</source>
        <translation>Mausereignis einfügen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Throws away the recordings and edits made since the editor opened and closes it. A macro deleted or renamed stays so.</source>
        <translation>Verwirft die Aufnahmen und Änderungen seit dem Öffnen des Editors und schließt ihn. Ein gelöschtes oder umbenanntes Makro bleibt es.</translation>
    </message>
    <message>
        <source>Closes the editor as CANCEL does: recordings and edits are thrown away; a macro deleted or renamed stays so.</source>
        <translation>Schließt den Editor wie ABBRUCH: Aufnahmen und Änderungen werden verworfen; ein gelöschtes oder umbenanntes Makro bleibt es.</translation>
    </message>
    <message>
        <source>Deletes the selected macro and its file at once; CANCEL does not bring it back.</source>
        <translation>Löscht das gewählte Makro und seine Datei sofort; ABBRUCH holt es nicht zurück.</translation>
    </message>
    <message>
        <source>Your macros by name; pick one to edit it, double-click it to rename it (a rename is kept at once, also when you press CANCEL).</source>
        <translation>Ihre Makros nach Namen; wählen Sie eines zum Bearbeiten, doppelklicken Sie zum Umbenennen (eine Umbenennung gilt sofort, auch wenn Sie ABBRUCH drücken).</translation>
    </message>
    <message>
        <source>The keys this button types one after the other, up to eight; Ctrl, Shift, Alt and Win stay held for the keys typed after them. Type them here.</source>
        <translation>Die Tasten, die diese Maustaste nacheinander tippt, bis zu acht; Strg, Umschalt, Alt und Win bleiben für die danach eingegebenen Tasten gedrückt. Geben Sie sie hier ein.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Unable to find any device</source>
        <translation>Kein Gerät gefunden</translation>
    </message>
    <message>
        <source>Shrinks the window to the taskbar; the mouse keeps its settings.</source>
        <translation>Legt das Fenster in die Taskleiste; die Maus behält ihre Einstellungen.</translation>
    </message>
    <message>
        <source>Closes the program without writing your changes to the mouse.</source>
        <translation>Beendet das Programm, ohne Ihre Änderungen in die Maus zu schreiben.</translation>
    </message>
    <message>
        <source>Shows what each button of the mouse does and which hand it is set up for.</source>
        <translation>Zeigt, was jede Taste der Maus tut und für welche Hand sie eingerichtet ist.</translation>
    </message>
    <message>
        <source>Shows the settings the mouse keeps itself: CPI, report rate, motion and its little screen.</source>
        <translation>Zeigt die Einstellungen, die die Maus selbst speichert: CPI, Abfragerate, Bewegung und ihre kleine Anzeige.</translation>
    </message>
    <message>
        <source>Shows the desktop&apos;s settings for this profile: wheel, double click and pointer speed.</source>
        <translation>Zeigt die Desktop-Einstellungen dieses Profils: Mausrad, Doppelklick und Zeigergeschwindigkeit.</translation>
    </message>
    <message>
        <source>Shows the program and firmware versions, the language and useful links.</source>
        <translation>Zeigt die Versionen von Programm und Firmware, die Sprache und nützliche Links.</translation>
    </message>
    <message>
        <source>Edits profile 1; double-click to rename it.</source>
        <translation>Bearbeitet Profil 1; Doppelklick zum Umbenennen.</translation>
    </message>
    <message>
        <source>Edits profile 2; double-click to rename it.</source>
        <translation>Bearbeitet Profil 2; Doppelklick zum Umbenennen.</translation>
    </message>
    <message>
        <source>Edits profile 3; double-click to rename it.</source>
        <translation>Bearbeitet Profil 3; Doppelklick zum Umbenennen.</translation>
    </message>
    <message>
        <source>Edits profile 4; double-click to rename it.</source>
        <translation>Bearbeitet Profil 4; Doppelklick zum Umbenennen.</translation>
    </message>
    <message>
        <source>Edits profile 5; double-click to rename it.</source>
        <translation>Bearbeitet Profil 5; Doppelklick zum Umbenennen.</translation>
    </message>
    <message>
        <source>Reads a profile file into the profile you are editing.</source>
        <translation>Liest eine Profildatei in das Profil, das Sie bearbeiten.</translation>
    </message>
    <message>
        <source>Saves the profile you are editing to a file.</source>
        <translation>Speichert das Profil, das Sie bearbeiten, in eine Datei.</translation>
    </message>
    <message>
        <source>Opens the web page with ready-made profiles in your browser.</source>
        <translation>Öffnet die Webseite mit fertigen Profilen in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Writes all five profiles to the mouse and closes the window.</source>
        <translation>Schreibt alle fünf Profile in die Maus und schließt das Fenster.</translation>
    </message>
    <message>
        <source>Closes the window without writing your changes to the mouse.</source>
        <translation>Schließt das Fenster, ohne Ihre Änderungen in die Maus zu schreiben.</translation>
    </message>
    <message>
        <source>Writes all five profiles to the mouse and keeps the window open.</source>
        <translation>Schreibt alle fünf Profile in die Maus und lässt das Fenster offen.</translation>
    </message>
    <message>
        <source>Opens the advice panel beside the window.</source>
        <translation>Öffnet den Ratgeber neben dem Fenster.</translation>
    </message>
    <message>
        <source>Folds the advice panel away.</source>
        <translation>Klappt den Ratgeber weg.</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open advice</source>
        <translation>Ratgeber öffnen</translation>
    </message>
    <message>
        <source>Close advice</source>
        <translation>Ratgeber schließen</translation>
    </message>
    <message>
        <source>Button assignments</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Hardware settings</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Windows settings</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>GET MORE PROFILES</source>
        <translation>WEITERE PROFILE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBR.</translation>
    </message>
    <message>
        <source>APPLY</source>
        <translation>ÜBERN.</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Your Zul Mouse did not answer, so nothing was saved to it.
The settings on screen were kept: press APPLY to try again.</source>
        <translation>Ihre Zul-Maus hat nicht geantwortet, daher wurde nichts in ihr gespeichert.
Die Einstellungen auf dem Bildschirm bleiben erhalten: Drücken Sie „ÜBERN.“ für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>Not every setting reached your Zul Mouse: some profiles, names or macros were not saved.
The settings on screen were kept: press APPLY to try again.</source>
        <translation>Nicht jede Einstellung hat Ihre Zul-Maus erreicht: Einige Profile, Namen oder Makros wurden nicht gespeichert.
Die Einstellungen auf dem Bildschirm bleiben erhalten: Drücken Sie „ÜBERN.“ für einen neuen Versuch.</translation>
    </message>
    <message>
        <source>The profiles were saved to your Zul Mouse, but the desktop did not accept the pointer settings of the active profile.</source>
        <translation>Die Profile wurden in Ihrer Zul-Maus gespeichert, aber der Desktop hat die Zeigereinstellungen des aktiven Profils nicht angenommen.</translation>
    </message>
    <message>
        <source>The mouse keeps profile names in the Windows-1252 character set, which has no &quot;%1&quot;: it was left out.</source>
        <translation>Die Maus speichert Profilnamen im Zeichensatz Windows-1252, der kein „%1“ kennt: Es wurde weggelassen.</translation>
    </message>
    <message>
        <source>A profile needs a name, so it keeps its old one.</source>
        <translation>Ein Profil braucht einen Namen, daher behält es seinen alten.</translation>
    </message>
    <message>
        <source>Your Zul Mouse was found, but this user may not open it (permission denied).
Install packaging/70-quorvane-zul.rules into /etc/udev/rules.d/, run &apos;sudo udevadm control --reload&apos; and plug the mouse in again.</source>
        <translation>Ihre Zul-Maus wurde gefunden, aber dieser Benutzer darf sie nicht öffnen (Zugriff verweigert).
Installieren Sie packaging/70-quorvane-zul.rules nach /etc/udev/rules.d/, führen Sie &apos;sudo udevadm control --reload&apos; aus und stecken Sie die Maus neu ein.</translation>
    </message>
    <message>
        <source>Your Zul Mouse does not answer. Still trying...
If this stays, unplug the mouse and plug it in again.</source>
        <translation>Ihre Zul-Maus antwortet nicht. Neuer Versuch läuft...
Bleibt es so, ziehen Sie die Maus ab und stecken Sie sie wieder ein.</translation>
    </message>
    <message>
        <source>Loading Profiles</source>
        <translation>Profile laden</translation>
    </message>
    <message>
        <source>The profiles could not all be read from your Zul Mouse. Settings that were not read show initial values, not the mouse&apos;s. Restart the program to read them again.</source>
        <translation>Die Profile konnten nicht alle aus Ihrer Zul-Maus gelesen werden. Nicht gelesene Einstellungen zeigen Anfangswerte, nicht die der Maus. Starten Sie das Programm neu, um sie erneut zu lesen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>No Quorvane Zul detected!</source>
        <translation>Keine Quorvane Zul gefunden!</translation>
    </message>
    <message>
        <source>QUORVANE ADVICE</source>
        <translation>QUORVANE-RATGEBER</translation>
    </message>
    <message>
        <source>CLOSE ADVICE</source>
        <translation>RATGEBER SCHLIESSEN</translation>
    </message>
    <message>
        <source>Profile Name %1</source>
        <translation>Profilname %1</translation>
    </message>
    <message>
        <source>No web browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>No web browser could be started to open the page. Its address is %1</source>
        <translation>Es ließ sich kein Webbrowser starten, der die Seite öffnet. Ihre Adresse ist %1</translation>
    </message>
    <message>
        <source>Unapplied changes</source>
        <translation>Nicht übernommene Änderungen</translation>
    </message>
    <message>
        <source>Your Zul Mouse does not have these changes yet: %1.
Apply them, discard them and close, or go back to the window?</source>
        <translation>Ihre Zul-Maus hat diese Änderungen noch nicht: %1.
Übernehmen, verwerfen und schließen, oder zurück zum Fenster?</translation>
    </message>
    <message>
        <source>Profile %1 (%2)</source>
        <translation>Profil %1 (%2)</translation>
    </message>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übern.</translation>
    </message>
    <message>
        <source>Saves the changes to your Zul Mouse, then closes the window.</source>
        <translation>Speichert die Änderungen in Ihrer Zul-Maus und schließt dann das Fenster.</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerf.</translation>
    </message>
    <message>
        <source>Closes the window; your Zul Mouse keeps what it has.</source>
        <translation>Schließt das Fenster; Ihre Zul-Maus behält, was sie hat.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Goes back to the window with your changes.</source>
        <translation>Kehrt mit Ihren Änderungen zum Fenster zurück.</translation>
    </message>
    <message>
        <source>The pointer settings of the active profile were applied to the desktop.</source>
        <translation>Die Zeigereinstellungen des aktiven Profils wurden auf den Desktop übertragen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s pointer settings were left as they were.</source>
        <translation>Die Zeigereinstellungen des Desktops blieben, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Versions and updates</source>
        <translation>Versionen und Updates</translation>
    </message>
    <message>
        <source>Quorvane Zul on the web</source>
        <translation>Quorvane Zul im Netz</translation>
    </message>
    <message>
        <source>Program language</source>
        <translation>Sprache des Programms</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Software-Version</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Opens the downloads page, where a newer version of this program may be waiting.</source>
        <translation>Öffnet die Download-Seite, auf der eine neuere Version dieses Programms bereitstehen kann.</translation>
    </message>
    <message>
        <source>Opens the downloads page, where newer firmware for the mouse may be waiting.</source>
        <translation>Öffnet die Download-Seite, auf der neuere Firmware für die Maus bereitstehen kann.</translation>
    </message>
    <message>
        <source>Quorvane Zul product information</source>
        <translation>Quorvane Zul Produktinformation</translation>
    </message>
    <message>
        <source>Quorvane Zul downloads</source>
        <translation>Quorvane Zul Downloads</translation>
    </message>
    <message>
        <source>Quorvane Zul Support</source>
        <translation>Quorvane Zul Support</translation>
    </message>
    <message>
        <source>Opens the page about the mouse in your web browser.</source>
        <translation>Öffnet die Seite über die Maus in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>Opens the page with programs and firmware for the mouse in your web browser.</source>
        <translation>Öffnet die Seite mit Programmen und Firmware für die Maus in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>Opens the support page in your web browser, for questions and problems.</source>
        <translation>Öffnet die Support-Seite in Ihrem Webbrowser, für Fragen und Probleme.</translation>
    </message>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source>Chooses the language of the program&apos;s texts. The window switches at once, and the choice is kept for the next start.</source>
        <translation>Wählt die Sprache der Texte des Programms. Das Fenster wechselt sofort, und die Wahl gilt auch beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>The profile file could not be saved: %1.</source>
        <translation>Die Profildatei konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>This file is not a valid profile file.
%1.</source>
        <translation>Diese Datei ist keine gültige Profildatei.
%1.</translation>
    </message>
    <message>
        <source>The file is far larger than any profile file</source>
        <translation>Die Datei ist viel größer als jede Profildatei</translation>
    </message>
    <message>
        <source>The file could not be opened: %1.</source>
        <translation>Die Datei konnte nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Another program is using the virtual mouse&apos;s state file
%1
The start goes on when it ends.</source>
        <translation>Ein anderes Programm verwendet die Zustandsdatei der virtuellen Maus
%1
Der Start geht weiter, sobald es endet.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Virtual mouse</source>
        <translation>Virtuelle Maus</translation>
    </message>
    <message>
        <source>Usage: zul-config [options]
The configuration program of the Quorvane Zul mouse.

  --simulate[=FILE]       use the virtual mouse; with FILE, its state is kept there
  --simulate-latency=MS   the virtual mouse answers each HID call after MS ms
  --trace                 print every feature report on standard error
  --help                  show this text
  --version               show the program&apos;s version

Qt&apos;s own options (-platform, -display, -style and the others) are passed to Qt.
</source>
        <translation>Aufruf: zul-config [Optionen]
Das Einrichtungsprogramm der Maus Quorvane Zul.

  --simulate[=FILE]       die virtuelle Maus verwenden; mit FILE wird ihr Zustand dort gehalten
  --simulate-latency=MS   die virtuelle Maus beantwortet jeden HID-Aufruf nach MS ms
  --trace                 jeden Feature-Report auf die Standardfehlerausgabe schreiben
  --help                  diesen Text zeigen
  --version               die Version des Programms zeigen

Qts eigene Optionen (-platform, -display, -style und die anderen) gehen an Qt.
</translation>
    </message>
    <message>
        <source>cannot save the virtual mouse: %1</source>
        <translation>die virtuelle Maus lässt sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>cannot lock the virtual mouse: %1</source>
        <translation>die virtuelle Maus kann nicht gesperrt werden: %1</translation>
    </message>
    <message>
        <source>cannot load the virtual mouse: %1</source>
        <translation>die virtuelle Maus lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Wayland gives no picture of the screen; start.png is made of the main and waiting windows&apos; own pictures</source>
        <translation>Wayland liefert kein Bild des Bildschirms; start.png wird aus den eigenen Bildern des Haupt- und des Wartefensters zusammengesetzt</translation>
    </message>
    <message>
        <source>the load ended before the waiting window was seen; no start picture (a --simulate-latency makes the load longer)</source>
        <translation>das Laden war zu Ende, bevor das Wartefenster zu sehen war; kein Startbild (--simulate-latency macht das Laden länger)</translation>
    </message>
    <message>
        <source>another copy is starting; this one ends</source>
        <translation>ein anderes Exemplar startet gerade; dieses endet</translation>
    </message>
    <message>
        <source>%1: a signal ends the program at once</source>
        <translation>%1: ein Signal beendet das Programm sofort</translation>
    </message>
    <message>
        <source>%1: closing as CANCEL does</source>
        <translation>%1: wird geschlossen wie mit ABBRUCH</translation>
    </message>
    <message>
        <source>the program ends when the save to the mouse has ended</source>
        <translation>das Programm endet, sobald das Speichern in die Maus beendet ist</translation>
    </message>
    <message>
        <source>the program ends when the firmware upgrade has ended</source>
        <translation>das Programm endet, sobald die Firmware-Aktualisierung beendet ist</translation>
    </message>
    <message>
        <source>no folder of this user&apos;s alone for the socket %1: another copy may run at the same time (set XDG_RUNTIME_DIR to a folder of yours with mode 0700)</source>
        <translation>kein Ordner nur dieses Benutzers für den Socket %1: ein anderes Exemplar kann gleichzeitig laufen (setzen Sie XDG_RUNTIME_DIR auf einen eigenen Ordner mit Modus 0700)</translation>
    </message>
    <message>
        <source>another process holds %1 but nothing answered on %2: it is not a running copy; starting anyway</source>
        <translation>ein anderer Prozess hält %1, aber auf %2 hat nichts geantwortet: es ist kein laufendes Exemplar; das Programm startet trotzdem</translation>
    </message>
    <message>
        <source>%1: starting without the check for a running copy</source>
        <translation>%1: Start ohne Prüfung auf ein laufendes Exemplar</translation>
    </message>
    <message>
        <source>the program that listened on %1 did not answer as a running copy: it is not one; its place is taken</source>
        <translation>das Programm, das auf %1 lauschte, hat nicht wie ein laufendes Exemplar geantwortet: es ist keines; sein Platz wird übernommen</translation>
    </message>
    <message>
        <source>%1: a copy started later will not find this one</source>
        <translation>%1: ein später gestartetes Exemplar wird dieses nicht finden</translation>
    </message>
    <message>
        <source>waiting for another program that uses the same state file (%1)</source>
        <translation>Warten auf ein anderes Programm, das dieselbe Zustandsdatei verwendet (%1)</translation>
    </message>
    <message>
        <source>The program&apos;s resource library (its pictures and words) could not be opened: %1</source>
        <translation>Die Ressourcenbibliothek des Programms (seine Bilder und Texte) ließ sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>the mouse does not answer; the program ends without waiting for it</source>
        <translation>die Maus antwortet nicht; das Programm endet, ohne auf sie zu warten</translation>
    </message>
    <message>
        <source>%1: it is not a running copy; starting anyway</source>
        <translation>%1: es ist kein laufendes Exemplar; das Programm startet trotzdem</translation>
    </message>
    <message>
        <source>%1: it is not a running copy; its place is taken</source>
        <translation>%1: es ist kein laufendes Exemplar; sein Platz wird übernommen</translation>
    </message>
</context>
<context>
    <name>Sections</name>
    <message>
        <source>Applied to GNOME, but the desktop does not read the wheel setting: only this program keeps it.</source>
        <translation>Für GNOME übernommen, aber der Desktop liest die Mausrad-Einstellung nicht: nur dieses Programm speichert sie.</translation>
    </message>
    <message>
        <source>Kept only in the settings file of this program: the desktop does not read these values.</source>
        <translation>Nur in der Einstellungsdatei dieses Programms gespeichert: Der Desktop liest diese Werte nicht.</translation>
    </message>
    <message>
        <source>Sets how many lines one notch of the wheel scrolls.</source>
        <translation>Legt fest, wie viele Zeilen eine Raste des Mausrads blättert.</translation>
    </message>
    <message>
        <source>Type how many lines one notch of the wheel scrolls.</source>
        <translation>Geben Sie ein, wie viele Zeilen eine Raste des Mausrads blättert.</translation>
    </message>
    <message>
        <source>Sets how quickly two clicks must follow each other to count as a double click.</source>
        <translation>Legt fest, wie schnell zwei Klicks aufeinander folgen müssen, um als Doppelklick zu zählen.</translation>
    </message>
    <message>
        <source>Type the double-click speed, from slow to fast.</source>
        <translation>Geben Sie die Doppelklick-Geschwindigkeit ein, von langsam bis schnell.</translation>
    </message>
    <message>
        <source>Sets how fast the pointer moves on the desktop.</source>
        <translation>Legt fest, wie schnell sich der Zeiger auf dem Desktop bewegt.</translation>
    </message>
    <message>
        <source>Type the pointer speed on the desktop.</source>
        <translation>Geben Sie die Zeigergeschwindigkeit auf dem Desktop ein.</translation>
    </message>
    <message>
        <source>Sets how strongly the mouse speeds the pointer up on quick moves, in percent.</source>
        <translation>Legt in Prozent fest, wie stark die Maus den Zeiger bei schnellen Bewegungen beschleunigt.</translation>
    </message>
    <message>
        <source>Type the degree of the mouse&apos;s own acceleration, in percent.</source>
        <translation>Geben Sie den Grad der maus-eigenen Beschleunigung in Prozent ein.</translation>
    </message>
    <message>
        <source>Sets how much the mouse straightens nearly straight movements.</source>
        <translation>Legt fest, wie stark die Maus fast gerade Bewegungen begradigt.</translation>
    </message>
    <message>
        <source>Type the level of angle snapping, 0 to 10.</source>
        <translation>Geben Sie die Stufe der Begradigung ein, 0 bis 10.</translation>
    </message>
    <message>
        <source>Sets how much the mouse smooths out small shakes of the pointer.</source>
        <translation>Legt fest, wie stark die Maus kleines Zittern des Zeigers glättet.</translation>
    </message>
    <message>
        <source>Type the level of jitter correction, 0 to 10.</source>
        <translation>Geben Sie die Stufe der Zitterkorrektur ein, 0 bis 10.</translation>
    </message>
    <message>
        <source>Sets the sensor&apos;s resolution while the CPI light is off.</source>
        <translation>Legt die Auflösung des Sensors fest, solange die CPI-Leuchte aus ist.</translation>
    </message>
    <message>
        <source>Type the resolution in counts per inch while the CPI light is off.</source>
        <translation>Geben Sie die Auflösung in Counts per Inch ein, solange die CPI-Leuchte aus ist.</translation>
    </message>
    <message>
        <source>Sets the sensor&apos;s resolution while the CPI light is on.</source>
        <translation>Legt die Auflösung des Sensors fest, solange die CPI-Leuchte an ist.</translation>
    </message>
    <message>
        <source>Type the resolution in counts per inch while the CPI light is on.</source>
        <translation>Geben Sie die Auflösung in Counts per Inch ein, solange die CPI-Leuchte an ist.</translation>
    </message>
    <message>
        <source>Sets how many times a second the mouse reports its movement to the computer.</source>
        <translation>Legt fest, wie oft pro Sekunde die Maus ihre Bewegung an den Computer meldet.</translation>
    </message>
    <message>
        <source>Type the report rate in reports per second.</source>
        <translation>Geben Sie die Abfragerate in Meldungen pro Sekunde ein.</translation>
    </message>
    <message>
        <source>Sets the brightness of the mouse&apos;s little screen.</source>
        <translation>Legt die Helligkeit der kleinen Anzeige der Maus fest.</translation>
    </message>
    <message>
        <source>Type the brightness of the mouse&apos;s little screen.</source>
        <translation>Geben Sie die Helligkeit der kleinen Anzeige der Maus ein.</translation>
    </message>
    <message>
        <source>Sets the contrast of the mouse&apos;s little screen.</source>
        <translation>Legt den Kontrast der kleinen Anzeige der Maus fest.</translation>
    </message>
    <message>
        <source>Type the contrast of the mouse&apos;s little screen.</source>
        <translation>Geben Sie den Kontrast der kleinen Anzeige der Maus ein.</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Quorvane Sensora</source>
        <translation>Quorvane Sensora</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>CPI 1 (LED OFF)</source>
        <translation>CPI 1 (LED AUS)</translation>
    </message>
    <message>
        <source>CPI</source>
        <translation>CPI</translation>
    </message>
    <message>
        <source>CPI 2 (LED ON)</source>
        <translation>CPI 2 (LED AN)</translation>
    </message>
    <message>
        <source>Quorvane Pulsen</source>
        <translation>Quorvane Pulsen</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>Quorvane Steadix</source>
        <translation>Quorvane Steadix</translation>
    </message>
    <message>
        <source>preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Quorvane Glideline</source>
        <translation>Quorvane Glideline</translation>
    </message>
    <message>
        <source>Quorvane Velomax</source>
        <translation>Quorvane Velomax</translation>
    </message>
    <message>
        <source>LCD setup</source>
        <translation>LCD-Anzeige</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Enable hardware cursor acceleration</source>
        <translation>Hardware-Beschleunigung ein</translation>
    </message>
    <message>
        <source>Turns the mouse&apos;s own pointer acceleration on or off; off sets its degree to 0.</source>
        <translation>Schaltet die Zeigerbeschleunigung der Maus ein oder aus; aus setzt ihren Grad auf 0.</translation>
    </message>
    <message>
        <source>disable Quorvane Steadix</source>
        <translation>Quorvane Steadix aus</translation>
    </message>
    <message>
        <source>Turns jitter correction off and sets its level to 0.</source>
        <translation>Schaltet die Zitterkorrektur aus und setzt ihre Stufe auf 0.</translation>
    </message>
    <message>
        <source>Scroll wheel speed</source>
        <translation>Mausrad-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Double click speed</source>
        <translation>Doppelklick-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>notch</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>One Page</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Makes one wheel notch scroll a whole page instead of a number of lines.</source>
        <translation>Lässt eine Raste des Mausrads eine ganze Seite statt einiger Zeilen blättern.</translation>
    </message>
    <message>
        <source>Enhance pointer precision</source>
        <translation>Zeigerpräzision verbessern</translation>
    </message>
    <message>
        <source>Lets the desktop speed the pointer up when you move the mouse quickly.</source>
        <translation>Lässt den Desktop den Zeiger beschleunigen, wenn Sie die Maus schnell bewegen.</translation>
    </message>
    <message>
        <source>Double-click here to try the double-click speed the slider shows, before you apply it.</source>
        <translation>Doppelklicken Sie hier, um die Doppelklick-Geschwindigkeit des Schiebereglers zu probieren, bevor Sie sie anwenden.</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Edit Key</source>
        <translation>Taste ändern</translation>
    </message>
    <message>
        <source>Please type new Key</source>
        <translation>Bitte neue Taste eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puts the key shown in the field on this line.</source>
        <translation>Setzt die Taste aus dem Feld in diese Zeile.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Leaves the line&apos;s key as it was.</source>
        <translation>Lässt die Taste der Zeile, wie sie war.</translation>
    </message>
    <message>
        <source>Closes this window without choosing an answer.</source>
        <translation>Schließt dieses Fenster, ohne eine Antwort zu wählen.</translation>
    </message>
    <message>
        <source>Answers this message and closes it.</source>
        <translation>Beantwortet diese Meldung und schließt sie.</translation>
    </message>
    <message>
        <source>Answers this message with “%1” and closes it.</source>
        <translation>Beantwortet diese Meldung mit „%1“ und schließt sie.</translation>
    </message>
    <message>
        <source>%1 sec delay</source>
        <translation>%1 s Pause</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Pause in seconds</source>
        <translation>Pause in Sekunden</translation>
    </message>
</context>
<context>
    <name>Upgrade</name>
    <message>
        <source>UPGRADE</source>
        <translation>UPGRADE</translation>
    </message>
    <message>
        <source>EXIT</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Puts the firmware this program carries on the mouse now.</source>
        <translation>Spielt jetzt die Firmware, die dieses Programm mitbringt, auf die Maus.</translation>
    </message>
    <message>
        <source>Ends the program without changing the mouse&apos;s firmware.</source>
        <translation>Beendet das Programm, ohne die Firmware der Maus zu ändern.</translation>
    </message>
    <message>
        <source>How much of the new firmware the mouse has taken.</source>
        <translation>Wie viel der neuen Firmware die Maus schon erhalten hat.</translation>
    </message>
    <message>
        <source>Closes this window; the program goes on with the new firmware.</source>
        <translation>Schließt dieses Fenster; das Programm arbeitet mit der neuen Firmware weiter.</translation>
    </message>
</context>
<context>
    <name>Waiting</name>
    <message>
        <source>Moves while the program talks to the mouse.</source>
        <translation>Bewegt sich, solange das Programm mit der Maus spricht.</translation>
    </message>
    <message>
        <source>Closes this window; the profiles go on loading behind it.</source>
        <translation>Schließt dieses Fenster; die Profile werden dahinter weiter geladen.</translation>
    </message>
    <message>
        <source>Loading Profiles</source>
        <translation>Profile laden</translation>
    </message>
    <message>
        <source>Please wait while Profiles are being loaded from your Zul Mouse</source>
        <translation>Bitte warten, die Profile werden aus Ihrer Zul-Maus geladen</translation>
    </message>
    <message>
        <source>Saving Profiles</source>
        <translation>Profile speichern</translation>
    </message>
    <message>
        <source>Please wait while Profiles are being saved to your Zul Mouse</source>
        <translation>Bitte warten, die Profile werden in Ihrer Zul-Maus gespeichert</translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>This file is not a valid profile file.</source>
        <translation>Diese Datei ist keine gültige Profildatei.</translation>
    </message>
    <message>
        <source>

Do not disconnect the device.
Downloading new firmware to device now ......</source>
        <translation>

Trennen Sie das Gerät nicht.
Die neue Firmware wird jetzt auf das Gerät geladen ......</translation>
    </message>
    <message>
        <source>

Download completed. Reprogramming the device now.<byte value="xd"/>
</source>
        <translation>

Übertragung abgeschlossen. Das Gerät wird jetzt neu programmiert.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>

Download completed. Please unplug the device now.<byte value="xd"/>
</source>
        <translation>

Übertragung abgeschlossen. Bitte ziehen Sie das Gerät jetzt ab.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>

Please wait for your Zul Mouse to restart</source>
        <translation>

Bitte warten Sie, bis Ihre Zul-Maus neu gestartet ist</translation>
    </message>
    <message>
        <source>

Please connect the Device now.<byte value="xd"/>
</source>
        <translation>

Bitte schließen Sie das Gerät jetzt an.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>

Firmware upgrade was successful!
Once your mouse becomes responsive again,
Press OK to continue.</source>
        <translation>

Das Firmware-Upgrade war erfolgreich!
Sobald Ihre Maus wieder reagiert,
drücken Sie OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>

Firmware upgrade was NOT successful!
Please restart the application and try again.
Press OK to continue.</source>
        <translation>

Das Firmware-Upgrade war NICHT erfolgreich!
Bitte starten Sie das Programm neu und versuchen Sie es noch einmal.
Drücken Sie OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>In order to use this software, your mouse needs to be firmware upgraded. Upgrading for the first time can take several minutes, during which the software and/or your mouse might become temporarily unresponsive. You can check the progress on the built in display on the mouse. DO NOT close the software or unplug your mouse while the upgrade is in progress.</source>
        <translation>Um diese Software zu verwenden, braucht Ihre Maus ein Firmware-Upgrade. Das erste Upgrade kann einige Minuten dauern, in denen die Software und/oder Ihre Maus vorübergehend nicht reagieren. Den Fortschritt sehen Sie auf der eingebauten Anzeige der Maus. Schließen Sie die Software NICHT und ziehen Sie die Maus NICHT ab, solange das Upgrade läuft.</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware-Upgrade</translation>
    </message>
    <message>
        <source>In left-handed mode Button %1 cannot play a macro: &quot;%2&quot; moves to Button %3, and Button %3&apos;s function to Button %1.</source>
        <translation>Im Linkshändermodus kann Taste %1 kein Makro abspielen: „%2“ wandert zu Taste %3, und die Funktion von Taste %3 zu Taste %1.</translation>
    </message>
    <message>
        <source>In right-handed mode Button %1 cannot play a macro: &quot;%2&quot; moves to Button %3, and Button %3&apos;s function to Button %1.</source>
        <translation>Im Rechtshändermodus kann Taste %1 kein Makro abspielen: „%2“ wandert zu Taste %3, und die Funktion von Taste %3 zu Taste %1.</translation>
    </message>
    <message>
        <source>No button was set to &quot;Left Click&quot;, so Button 1 is &quot;Left Click&quot; again: the mouse always keeps one.</source>
        <translation>Keine Taste war auf „Linksklick“ gesetzt, daher ist Taste 1 wieder „Linksklick“: Die Maus behält immer einen.</translation>
    </message>
    <message>
        <source>Profile %1, Button %2: the macro &quot;%3&quot; holds no events, and the mouse keeps no macro without them: the button is &quot;%4&quot; again.</source>
        <translation>Profil %1, Taste %2: Das Makro „%3“ enthält keine Ereignisse, und ohne sie speichert die Maus kein Makro: Die Taste ist wieder „%4“.</translation>
    </message>
    <message>
        <source>its name is longer than the 99 characters the mouse keeps; rename it in the Macro Manager first</source>
        <translation>sein Name ist länger als die 99 Zeichen, die die Maus speichert; benennen Sie es zuerst in der Makroverwaltung um</translation>
    </message>
    <message>
        <source>it holds no events yet, and the mouse keeps no macro without them; record it in the Macro Manager first</source>
        <translation>es enthält noch keine Ereignisse, und ohne sie speichert die Maus kein Makro; nehmen Sie es zuerst in der Makroverwaltung auf</translation>
    </message>
    <message>
        <source>The macro &quot;%1&quot; was not given to Button %2: %3.</source>
        <translation>Das Makro „%1“ wurde Taste %2 nicht zugewiesen: %3.</translation>
    </message>
    <message>
        <source>The file gives Button %1 the macro &quot;%2&quot;, but in left-handed mode that button cannot play a macro. Button %1 keeps &quot;%3&quot;.</source>
        <translation>Die Datei weist Taste %1 das Makro „%2“ zu, aber im Linkshändermodus kann diese Taste kein Makro abspielen. Taste %1 behält „%3“.</translation>
    </message>
    <message>
        <source>The file gives Button %1 the macro &quot;%2&quot;, but in right-handed mode that button cannot play a macro. Button %1 keeps &quot;%3&quot;.</source>
        <translation>Die Datei weist Taste %1 das Makro „%2“ zu, aber im Rechtshändermodus kann diese Taste kein Makro abspielen. Taste %1 behält „%3“.</translation>
    </message>
    <message>
        <source>The file gives Button %1 the macro &quot;%2&quot;, but %4. Button %1 keeps &quot;%3&quot;.</source>
        <translation>Die Datei weist Taste %1 das Makro „%2“ zu, aber %4. Taste %1 behält „%3“.</translation>
    </message>
    <message>
        <source>The file gives Button %1 the macro &quot;%2&quot;, which the macro library does not hold (or does not offer). Button %1 keeps &quot;%3&quot;.</source>
        <translation>Die Datei weist Taste %1 das Makro „%2“ zu, das die Makrobibliothek nicht enthält (oder nicht anbietet). Taste %1 behält „%3“.</translation>
    </message>
    <message>
        <source>The file switches Quorvane Steadix off, which this window does not offer; Steadix is left at level %1 and its slider stays free.</source>
        <translation>Die Datei schaltet Quorvane Steadix aus, was dieses Fenster nicht anbietet; Steadix bleibt auf Stufe %1, und sein Schieberegler bleibt frei.</translation>
    </message>
    <message>
        <source>The file&apos;s profile name &quot;%1&quot; is cut to its first 11 characters, all the mouse gives back.</source>
        <translation>Der Profilname „%1“ aus der Datei wird auf seine ersten 11 Zeichen gekürzt, mehr gibt die Maus nicht zurück.</translation>
    </message>
    <message>
        <source>The file&apos;s profile name &quot;%1&quot; was not taken: %2.</source>
        <translation>Der Profilname „%1“ aus der Datei wurde nicht übernommen: %2.</translation>
    </message>
    <message>
        <source>Button %1&apos;s macro &quot;%2&quot; holds no events, and the mouse keeps no macro without them: the button is &quot;%3&quot; again. Record the macro, then assign it.</source>
        <translation>Das Makro „%2“ von Taste %1 enthält keine Ereignisse, und ohne sie speichert die Maus kein Makro: Die Taste ist wieder „%3“. Nehmen Sie das Makro auf und weisen Sie es dann zu.</translation>
    </message>
    <message>
        <source>a profile name must not be empty</source>
        <translation>ein Profilname darf nicht leer sein</translation>
    </message>
    <message>
        <source>a profile name must not hold control characters</source>
        <translation>ein Profilname darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>a profile name holds at most 11 characters; the mouse gives back no more</source>
        <translation>ein Profilname hat höchstens 11 Zeichen; mehr gibt die Maus nicht zurück</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CPI 1</source>
        <translation>CPI 1</translation>
    </message>
    <message>
        <source>CPI 2</source>
        <translation>CPI 2</translation>
    </message>
    <message>
        <source>Report rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>LCD brightness</source>
        <translation>LCD-Helligkeit</translation>
    </message>
    <message>
        <source>LCD contrast</source>
        <translation>LCD-Kontrast</translation>
    </message>
    <message>
        <source>Hardware acceleration switched on</source>
        <translation>Hardware-Beschleunigung an</translation>
    </message>
    <message>
        <source>Hardware acceleration</source>
        <translation>Hardware-Beschleunigung</translation>
    </message>
    <message>
        <source>Glideline level</source>
        <translation>Glideline-Stufe</translation>
    </message>
    <message>
        <source>Steadix switched off</source>
        <translation>Steadix aus</translation>
    </message>
    <message>
        <source>Steadix level</source>
        <translation>Steadix-Stufe</translation>
    </message>
    <message>
        <source>Handedness</source>
        <translation>Händigkeit</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>The wheel scrolls one page at a time</source>
        <translation>Mausrad blättert seitenweise</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Doppelklick-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Enhance pointer precision</source>
        <translation>Zeigerpräzision verbessern</translation>
    </message>
    <message>
        <source>The profile the mouse uses</source>
        <translation>Das Profil, das die Maus verwendet</translation>
    </message>
    <message>
        <source>The file&apos;s profile name &quot;%1&quot; was not taken: the mouse keeps names in Windows-1252, which has no &apos;%2&apos;.</source>
        <translation>Der Profilname „%1“ der Datei wurde nicht übernommen: Die Maus speichert Namen in Windows-1252, das kein „%2“ kennt.</translation>
    </message>
    <message>
        <source>the mouse keeps names in Windows-1252, which has no &apos;%1&apos;</source>
        <translation>die Maus speichert Namen in Windows-1252, das kein „%1“ kennt</translation>
    </message>
    <message>
        <source>was read</source>
        <translation>wurde gelesen</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>is larger than any such file (limit %1 MiB)</source>
        <translation>ist größer als jede solche Datei (Grenze %1 MiB)</translation>
    </message>
    <message>
        <source>is larger than any such file (limit %1 KiB)</source>
        <translation>ist größer als jede solche Datei (Grenze %1 KiB)</translation>
    </message>
    <message>
        <source>is not a regular file (a folder, device, FIFO or socket) and is not read</source>
        <translation>ist keine gewöhnliche Datei (ein Ordner, ein Gerät, ein FIFO oder ein Socket) und wird nicht gelesen</translation>
    </message>
    <message>
        <source>is a symbolic link of another user, which is not followed</source>
        <translation>ist eine symbolische Verknüpfung eines anderen Benutzers, der nicht gefolgt wird</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>MacroLen too long : 0x%1</source>
        <translation>Makrolänge zu groß: 0x%1</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--simulate= needs a file name</source>
        <translation>--simulate= braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--simulate-latency needs a number of milliseconds (0 to 10000)</source>
        <translation>--simulate-latency braucht eine Anzahl Millisekunden (0 bis 10000)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>--simulate-latency works only with --simulate</source>
        <translation>--simulate-latency wirkt nur zusammen mit --simulate</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %2 to %3 (got &apos;%4&apos;)</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein (erhalten: &apos;%4&apos;)</translation>
    </message>
    <message>
        <source>%1 must be on or off (got &apos;%2&apos;)</source>
        <translation>%1 muss on oder off sein (erhalten: &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>%1 must be left or right (got &apos;%2&apos;)</source>
        <translation>%1 muss left oder right sein (erhalten: &apos;%2&apos;)</translation>
    </message>
    <message>
        <source>%1 must be a profile from 1 to %2 (got &apos;%3&apos;)</source>
        <translation>%1 muss ein Profil von 1 bis %2 sein (erhalten: &apos;%3&apos;)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no button function; use one of %2</source>
        <translation>&apos;%1&apos; ist keine Tastenfunktion; verwenden Sie eine von diesen: %2</translation>
    </message>
    <message>
        <source>Button %1 cannot play a macro in left-handed mode</source>
        <translation>Taste %1 kann im Linkshändermodus kein Makro abspielen</translation>
    </message>
    <message>
        <source>Button %1 cannot play a macro in right-handed mode</source>
        <translation>Taste %1 kann im Rechtshändermodus kein Makro abspielen</translation>
    </message>
    <message>
        <source>the macro library has no macro &apos;%1&apos; (see &apos;zulctl macro list&apos;).</source>
        <translation>die Makrobibliothek enthält kein Makro &apos;%1&apos; (siehe &apos;zulctl macro list&apos;).</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE, for example cpi1=800</source>
        <translation>&apos;%1&apos; hat nicht die Form KEY=VALUE, zum Beispiel cpi1=800</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;. %2</source>
        <translation>unbekannte Einstellung &apos;%1&apos;. %2</translation>
    </message>
    <message>
        <source>%1 cannot be set while %2</source>
        <translation>%1 lässt sich nicht einstellen, solange %2</translation>
    </message>
    <message>
        <source>the report rate (Hz)</source>
        <translation>die Abfragerate (Hz)</translation>
    </message>
    <message>
        <source>the LCD brightness</source>
        <translation>die LCD-Helligkeit</translation>
    </message>
    <message>
        <source>the LCD contrast</source>
        <translation>der LCD-Kontrast</translation>
    </message>
    <message>
        <source>the hardware acceleration (%)</source>
        <translation>die Hardware-Beschleunigung (%)</translation>
    </message>
    <message>
        <source>hardware acceleration is off; add accel-enabled=on.</source>
        <translation>die Hardware-Beschleunigung aus ist; fügen Sie accel-enabled=on hinzu.</translation>
    </message>
    <message>
        <source>the Glideline level</source>
        <translation>die Glideline-Stufe</translation>
    </message>
    <message>
        <source>the Steadix level</source>
        <translation>die Steadix-Stufe</translation>
    </message>
    <message>
        <source>Steadix is disabled; add steadix-disabled=off.</source>
        <translation>Steadix abgeschaltet ist; fügen Sie steadix-disabled=off hinzu.</translation>
    </message>
    <message>
        <source>the wheel lines</source>
        <translation>die Zeilen pro Mausrad-Schritt</translation>
    </message>
    <message>
        <source>the double-click speed</source>
        <translation>die Doppelklick-Geschwindigkeit</translation>
    </message>
    <message>
        <source>the pointer speed notch</source>
        <translation>die Stufe der Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>a function such as &quot;Right Click&quot;, or macro:NAME</source>
        <translation>eine Funktion wie „Right Click“, oder macro:NAME</translation>
    </message>
    <message>
        <source>up to %1 characters</source>
        <translation>bis zu %1 Zeichen</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>line longer than 1023 characters</source>
        <translation>Zeile länger als 1023 Zeichen</translation>
    </message>
    <message>
        <source>record header does not read as :LLAAAATT</source>
        <translation>der Kopf des Datensatzes lautet nicht :LLAAAATT</translation>
    </message>
    <message>
        <source>data byte is not two hex digits</source>
        <translation>ein Datenbyte besteht nicht aus zwei Hexadezimalziffern</translation>
    </message>
    <message>
        <source>record checksum missing or wrong</source>
        <translation>die Prüfsumme des Datensatzes fehlt oder ist falsch</translation>
    </message>
    <message>
        <source>no end-of-file record (every line must end with CR LF)</source>
        <translation>kein Dateiende-Datensatz (jede Zeile muss mit CR LF enden)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>it is not JSON (%1)</source>
        <translation>sie ist kein JSON (%1)</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; is missing</source>
        <translation>der Schlüssel &quot;%1&quot; fehlt</translation>
    </message>
    <message>
        <source>a value is not of the kind it must be (%1)</source>
        <translation>ein Wert hat den falschen Typ (%1)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be a whole number from %2 to %3 or %4</source>
        <translation>&quot;%1&quot; muss eine ganze Zahl von %2 bis %3 oder %4 sein</translation>
    </message>
    <message>
        <source>&quot;%1&quot; must be 100 + 5 x a level from 0 to 10</source>
        <translation>&quot;%1&quot; muss 100 + 5 x eine Stufe von 0 bis 10 sein</translation>
    </message>
    <message>
        <source>a macro name holds at most 99 characters, a set name 159</source>
        <translation>ein Makroname hat höchstens 99 Zeichen, ein Satzname 159</translation>
    </message>
    <message>
        <source>a macro holds at most 200 events</source>
        <translation>ein Makro enthält höchstens 200 Ereignisse</translation>
    </message>
    <message>
        <source>an event must read like 0x001E@100</source>
        <translation>ein Ereignis muss wie 0x001E@100 aussehen</translation>
    </message>
    <message>
        <source>&quot;cpiLevels&quot; must hold 7 numbers</source>
        <translation>&quot;cpiLevels&quot; muss 7 Zahlen enthalten</translation>
    </message>
    <message>
        <source>CPI level %1 must be a whole number from %2 to %3</source>
        <translation>CPI-Stufe %1 muss eine ganze Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>&quot;buttons&quot; must hold the 13 button slots</source>
        <translation>&quot;buttons&quot; muss die 13 Tastenplätze enthalten</translation>
    </message>
    <message>
        <source>it does not say &quot;format&quot;: &quot;zul-profile-backup&quot;</source>
        <translation>sie enthält nicht &quot;format&quot;: &quot;zul-profile-backup&quot;</translation>
    </message>
    <message>
        <source>it was written by a newer program (version %1)</source>
        <translation>sie wurde von einem neueren Programm geschrieben (Version %1)</translation>
    </message>
    <message>
        <source>&quot;profiles&quot; must hold five profiles</source>
        <translation>&quot;profiles&quot; muss fünf Profile enthalten</translation>
    </message>
    <message>
        <source>profile %1: %2</source>
        <translation>Profil %1: %2</translation>
    </message>
    <message>
        <source>named</source>
        <translation>benannt</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>CPI level count</source>
        <translation>Anzahl der CPI-Stufen</translation>
    </message>
    <message>
        <source>report rate (Hz)</source>
        <translation>Abfragerate (Hz)</translation>
    </message>
    <message>
        <source>hardware acceleration (%)</source>
        <translation>Hardware-Beschleunigung (%)</translation>
    </message>
    <message>
        <source>hardware acceleration enabled</source>
        <translation>Hardware-Beschleunigung an</translation>
    </message>
    <message>
        <source>Glideline byte</source>
        <translation>Glideline-Byte</translation>
    </message>
    <message>
        <source>Steadix byte</source>
        <translation>Steadix-Byte</translation>
    </message>
    <message>
        <source>left-handed</source>
        <translation>Linkshänder</translation>
    </message>
    <message>
        <source>wheel lines (255 = one page)</source>
        <translation>Mausrad-Zeilen (255 = eine Seite)</translation>
    </message>
    <message>
        <source>double-click level</source>
        <translation>Doppelklick-Stufe</translation>
    </message>
    <message>
        <source>pointer notch</source>
        <translation>Zeigerstufe</translation>
    </message>
    <message>
        <source>enhance pointer precision</source>
        <translation>Zeigerpräzision verbessern</translation>
    </message>
    <message>
        <source>fixed value A</source>
        <translation>fester Wert A</translation>
    </message>
    <message>
        <source>fixed value B</source>
        <translation>fester Wert B</translation>
    </message>
    <message>
        <source>fixed value D</source>
        <translation>fester Wert D</translation>
    </message>
    <message>
        <source>fixed word E</source>
        <translation>festes Wort E</translation>
    </message>
    <message>
        <source>active profile</source>
        <translation>aktives Profil</translation>
    </message>
    <message>
        <source>%1 (item: %2)</source>
        <translation>%1 (Menüeintrag: %2)</translation>
    </message>
    <message>
        <source>%1 (item: %2, last macro: %3)</source>
        <translation>%1 (Menüeintrag: %2, letztes Makro: %3)</translation>
    </message>
    <message>
        <source>%1 (disabled)</source>
        <translation>%1 (abgeschaltet)</translation>
    </message>
    <message>
        <source>one page</source>
        <translation>eine Seite</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 lines, one page</source>
        <translation>%1 Zeilen, eine Seite</translation>
    </message>
    <message>
        <source>notch %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>%1 is held open by %2; two programs talking to the mouse at once spoil each other&apos;s commands.</source>
        <translation>%1 wird von %2 offen gehalten; zwei Programme, die gleichzeitig mit der Maus sprechen, stören sich gegenseitig die Befehle.</translation>
    </message>
    <message>
        <source>the file %1</source>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>etwas anderes</translation>
    </message>
    <message>
        <source>cannot create a file in %1: %2</source>
        <translation>in %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot find a free temporary name in %1</source>
        <translation>in %1 findet sich kein freier Name für eine Zwischendatei</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot keep the permissions of %1: %2</source>
        <translation>die Zugriffsrechte von %1 können nicht erhalten werden: %2</translation>
    </message>
    <message>
        <source>cannot flush %1 to the disk: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is a symbolic link of another user, which is not followed; nothing was written. Remove the link or choose another file</source>
        <translation>%1 ist eine symbolische Verknüpfung eines anderen Benutzers, der nicht gefolgt wird; es wurde nichts geschrieben. Entfernen Sie die Verknüpfung oder wählen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file, and is not replaced; nothing was written. Choose another file</source>
        <translation>%1 ist %2, keine gewöhnliche Datei, und wird nicht ersetzt; es wurde nichts geschrieben. Wählen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>%1 (a link to %3) is %2, not a regular file, and is not replaced; nothing was written. Choose another file</source>
        <translation>%1 (eine Verknüpfung auf %3) ist %2, keine gewöhnliche Datei, und wird nicht ersetzt; es wurde nichts geschrieben. Wählen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>the write of %1 was stopped</source>
        <translation>das Schreiben von %1 wurde abgebrochen</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot flush the folder %1 to the disk: %2</source>
        <translation>der Ordner %1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it is no macro file (its tag is foreign)</source>
        <translation>sie ist keine Makrodatei (ihre Kennung ist fremd)</translation>
    </message>
    <message>
        <source>it ends early</source>
        <translation>sie endet zu früh</translation>
    </message>
    <message>
        <source>its version %1 is not one this program reads (up to %2)</source>
        <translation>ihre Version %1 kann dieses Programm nicht lesen (bis %2)</translation>
    </message>
    <message>
        <source>it says %1 events, more than a macro holds (%2)</source>
        <translation>sie nennt %1 Ereignisse, mehr als ein Makro fasst (%2)</translation>
    </message>
    <message>
        <source>it ends early: it says %1 events but holds fewer</source>
        <translation>sie endet zu früh: sie nennt %1 Ereignisse, enthält aber weniger</translation>
    </message>
    <message>
        <source>the settings file %1 %2; it is left as it is and the pointer settings were not applied. Check the file and its permissions</source>
        <translation>die Einstellungsdatei %1 %2; sie bleibt, wie sie ist, und die Zeigereinstellungen wurden nicht übernommen. Prüfen Sie die Datei und ihre Zugriffsrechte</translation>
    </message>
    <message>
        <source>the settings file %1 is damaged (%2); it is left as it is and the pointer settings were not applied. Mend or remove the file</source>
        <translation>die Einstellungsdatei %1 ist beschädigt (%2); sie bleibt, wie sie ist, und die Zeigereinstellungen wurden nicht übernommen. Reparieren oder entfernen Sie die Datei</translation>
    </message>
    <message>
        <source>the mouse&apos;s link is not open</source>
        <translation>die Verbindung zur Maus ist nicht offen</translation>
    </message>
    <message>
        <source>the command is not one the mouse takes</source>
        <translation>die Maus kennt diesen Befehl nicht</translation>
    </message>
    <message>
        <source>the mouse did not answer</source>
        <translation>die Maus hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the mouse&apos;s reply had a wrong check value</source>
        <translation>die Antwort der Maus hatte einen falschen Prüfwert</translation>
    </message>
    <message>
        <source>the mouse&apos;s reply had a wrong sequence number</source>
        <translation>die Antwort der Maus hatte eine falsche Folgenummer</translation>
    </message>
    <message>
        <source>the mouse refused the command</source>
        <translation>die Maus hat den Befehl abgelehnt</translation>
    </message>
    <message>
        <source>the mouse reported a value that does not exist</source>
        <translation>die Maus hat einen Wert gemeldet, den es nicht gibt</translation>
    </message>
    <message>
        <source>unknown device error</source>
        <translation>unbekannter Gerätefehler</translation>
    </message>
    <message>
        <source>the mouse went away</source>
        <translation>die Maus ist verschwunden</translation>
    </message>
    <message>
        <source>system error %1 (%2)</source>
        <translation>Systemfehler %1 (%2)</translation>
    </message>
    <message>
        <source>this program carries no firmware image</source>
        <translation>dieses Programm enthält kein Firmware-Abbild</translation>
    </message>
    <message>
        <source>the firmware image, line %1: %2</source>
        <translation>das Firmware-Abbild, Zeile %1: %2</translation>
    </message>
    <message>
        <source>the start of the transfer: %1</source>
        <translation>der Beginn der Übertragung: %1</translation>
    </message>
    <message>
        <source>packet %1 of %2: %3</source>
        <translation>Paket %1 von %2: %3</translation>
    </message>
</context>
<context>
    <name>zulctl</name>
    <message>
        <source>List the mouse&apos;s HID interfaces</source>
        <translation>Die HID-Schnittstellen der Maus auflisten</translation>
    </message>
    <message>
        <source>Connect and show the versions and the active profile</source>
        <translation>Verbinden und die Versionen und das aktive Profil zeigen</translation>
    </message>
    <message>
        <source>Read a profile&apos;s name, or write a new one</source>
        <translation>Den Namen eines Profils lesen oder einen neuen schreiben</translation>
    </message>
    <message>
        <source>Profile 1 to 5</source>
        <translation>Profil 1 bis 5</translation>
    </message>
    <message>
        <source>The new name: 1 to 11 characters that Windows-1252 holds. All five profiles are loaded and saved back, as the window&apos;s rename and APPLY do.</source>
        <translation>Der neue Name: 1 bis 11 Zeichen, die Windows-1252 kennt. Alle fünf Profile werden geladen und zurückgeschrieben, wie es Umbenennen und ÜBERNEHMEN im Fenster tun.</translation>
    </message>
    <message>
        <source>Check, build or flash the mouse&apos;s firmware</source>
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
        <source>Upgrade the mouse&apos;s firmware</source>
        <translation>Die Firmware der Maus aktualisieren</translation>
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
        <source>The macro&apos;s name</source>
        <translation>Der Name des Makros</translation>
    </message>
    <message>
        <source>Events at their time in ms (A@0 A-up@100, 0x001E@0), or the editor&apos;s words in order (press:A pause:0.100 release:A, mouse:&apos;Wheel Up&apos;)</source>
        <translation>Ereignisse mit ihrer Zeit in ms (A@0 A-up@100, 0x001E@0) oder die Wörter des Editors der Reihe nach (press:A pause:0.100 release:A, mouse:&apos;Wheel Up&apos;)</translation>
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
        <source>A JSON object of settings, as &apos;zulctl --json dump&apos; gives one profile&apos;s &quot;settings&quot; (or the profile&apos;s whole object)</source>
        <translation>Ein JSON-Objekt mit Einstellungen, wie &apos;zulctl --json dump&apos; die &quot;settings&quot; eines Profils ausgibt (oder das ganze Objekt des Profils)</translation>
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
        <source>Save the mouse&apos;s five profiles to a JSON file</source>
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
        <source> The active profile&apos;s pointer settings (wheel, double-click, pointer speed and precision) are then applied to the desktop (GNOME, or the program&apos;s settings file); --no-desktop leaves the desktop alone.</source>
        <translation> Die Zeigereinstellungen des aktiven Profils (Mausrad, Doppelklick, Zeigergeschwindigkeit und Präzision) werden danach für den Desktop übernommen (GNOME oder die Einstellungsdatei des Programms); --no-desktop lässt den Desktop unverändert.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no command.</source>
        <translation>&apos;%1&apos; ist kein Befehl.</translation>
    </message>
    <message>
        <source>Did you mean &apos;%1&apos;?</source>
        <translation>Meinten Sie &apos;%1&apos;?</translation>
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
        <source>Run &apos;%1&apos; for the commands.</source>
        <translation>&apos;%1&apos; zeigt die Befehle.</translation>
    </message>
    <message>
        <source>zulctl: configure the Quorvane Zul mouse from the command line</source>
        <translation>zulctl: die Quorvane Zul von der Befehlszeile aus einrichten</translation>
    </message>
    <message>
        <source>Exit status: 0 success; 1 the mouse, a file or the operation failed; 2 usage error; 3 diff found differences; 4 the profiles were saved to the mouse but the desktop refused the pointer settings (set, name, restore, profile import, profile activate).</source>
        <translation>Rückgabewert: 0 Erfolg; 1 die Maus, eine Datei oder der Vorgang ist gescheitert; 2 Aufruffehler; 3 diff hat Unterschiede gefunden; 4 die Profile wurden in der Maus gespeichert, aber der Desktop hat die Zeigereinstellungen abgelehnt (set, name, restore, profile import, profile activate).</translation>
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
        <source>The mouse to use, by the path &apos;zulctl list&apos; shows (default: the first that answers)</source>
        <translation>Die zu verwendende Maus, mit dem Pfad, den &apos;zulctl list&apos; zeigt (Vorgabe: die erste, die antwortet)</translation>
    </message>
    <message>
        <source>Do not apply the active profile&apos;s pointer settings to the desktop</source>
        <translation>Die Zeigereinstellungen des aktiven Profils nicht für den Desktop übernehmen</translation>
    </message>
    <message>
        <source>Show the help of a command: zulctl help COMMAND</source>
        <translation>Die Hilfe zu einem Befehl zeigen: zulctl help BEFEHL</translation>
    </message>
    <message>
        <source>A command, e.g. set or &apos;macro write&apos;</source>
        <translation>Ein Befehl, z. B. set oder &apos;macro write&apos;</translation>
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
    <message>
        <source>zulctl: %s
</source>
        <translation>zulctl: %s
</translation>
    </message>
    <message>
        <source>zulctl: waiting for another program that uses the same state file
</source>
        <translation>zulctl: warte auf ein anderes Programm, das dieselbe Zustandsdatei verwendet
</translation>
    </message>
    <message>
        <source>cannot lock the virtual mouse&apos;s state: %1</source>
        <translation>der Zustand der virtuellen Maus lässt sich nicht sperren: %1</translation>
    </message>
    <message>
        <source>cannot load the virtual mouse: %1</source>
        <translation>die virtuelle Maus lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>cannot save the virtual mouse: %1</source>
        <translation>die virtuelle Maus lässt sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>warning: %1 Close it if this command fails.</source>
        <translation>Warnung: %1 Schließen Sie es, falls dieser Befehl scheitert.</translation>
    </message>
    <message>
        <source>the mouse did not answer the greeting. Unplug it, plug it in again and retry.</source>
        <translation>die Maus hat auf die Begrüßung nicht geantwortet. Ziehen Sie sie ab, stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>no Quorvane Zul at &apos;%1&apos;. &apos;zulctl list&apos; shows the paths of the mice.</source>
        <translation>keine Quorvane Zul unter &apos;%1&apos;. &apos;zulctl list&apos; zeigt die Pfade der Mäuse.</translation>
    </message>
    <message>
        <source>cannot save the virtual mouse: %1. What this command changed on it is lost.</source>
        <translation>die virtuelle Maus lässt sich nicht speichern: %1. Was dieser Befehl an ihr geändert hat, ist verloren.</translation>
    </message>
    <message>
        <source>Configuration interface: %s
</source>
        <translation>Konfigurationsschnittstelle: %s
</translation>
    </message>
    <message>
        <source>%d mice; choose one with --device &apos;PATH&apos;.
</source>
        <translation>%d Mäuse; wählen Sie eine mit --device &apos;PFAD&apos;.
</translation>
    </message>
    <message>
        <source>Software version: %s
</source>
        <translation>Software-Version: %s
</translation>
    </message>
    <message>
        <source>Firmware version: %s
</source>
        <translation>Firmware-Version: %s
</translation>
    </message>
    <message>
        <source>Upgrade needed:   %s
</source>
        <translation>Upgrade nötig:    %s
</translation>
    </message>
    <message>
        <source>Active profile:   %u
</source>
        <translation>Aktives Profil:   %u
</translation>
    </message>
    <message>
        <source>Active profile:   unknown (the mouse reported profile %u, which does not exist)
</source>
        <translation>Aktives Profil:   unbekannt (die Maus meldete Profil %u, das es nicht gibt)
</translation>
    </message>
    <message>
        <source>Active profile:   unknown (the mouse did not answer)
</source>
        <translation>Aktives Profil:   unbekannt (die Maus hat nicht geantwortet)
</translation>
    </message>
    <message>
        <source>%1. Nothing was written.</source>
        <translation>%1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>reading the name of profile %1 failed (error %2)</source>
        <translation>der Name von Profil %1 ließ sich nicht lesen (Fehler %2)</translation>
    </message>
    <message>
        <source>the mouse did not report its firmware version (error %1). Unplug it, plug it in again and retry.</source>
        <translation>die Maus hat ihre Firmware-Version nicht gemeldet (Fehler %1). Ziehen Sie sie ab, stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Note: no backup of the profiles was made: there is no user data folder.
</source>
        <translation>Hinweis: Es wurde keine Sicherung der Profile angelegt: Es gibt keinen Datenordner des Benutzers.
</translation>
    </message>
    <message>
        <source>Note: the mouse did not give its profiles; no backup was made.
</source>
        <translation>Hinweis: Die Maus hat ihre Profile nicht geliefert; es wurde keine Sicherung angelegt.
</translation>
    </message>
    <message>
        <source>The profiles were saved to %s.
</source>
        <translation>Die Profile wurden in %s gesichert.
</translation>
    </message>
    <message>
        <source>Your profiles were saved to %s before the upgrade.
</source>
        <translation>Ihre Profile wurden vor dem Upgrade in %s gesichert.
</translation>
    </message>
    <message>
        <source>Run: zulctl restore %s to put them back later.
</source>
        <translation>Mit zulctl restore %s spielen Sie sie später zurück.
</translation>
    </message>
    <message>
        <source>The profiles are back on the mouse.
</source>
        <translation>Die Profile sind wieder in der Maus.
</translation>
    </message>
    <message>
        <source>Firmware version:%s
</source>
        <translation>Firmware-Version:%s
</translation>
    </message>
    <message>
        <source>this build carries no firmware resource; give one with --hex FILE</source>
        <translation>dieses Programm bringt keine Firmware mit; geben Sie eine mit --hex DATEI an</translation>
    </message>
    <message>
        <source>--out %1 is the HEX file itself; give another file</source>
        <translation>--out %1 ist die HEX-Datei selbst; geben Sie eine andere Datei an</translation>
    </message>
    <message>
        <source>%1 %2; check the path</source>
        <translation>%1 %2; prüfen Sie den Pfad</translation>
    </message>
    <message>
        <source>%1, line %2: %3; nothing was written</source>
        <translation>%1, Zeile %2: %3; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1; check the folder and the free space</source>
        <translation>%1; prüfen Sie den Ordner und den freien Platz</translation>
    </message>
    <message>
        <source>Image:           %s
</source>
        <translation>Abbild:          %s
</translation>
    </message>
    <message>
        <source>Size:            %zu bytes
</source>
        <translation>Größe:           %zu Bytes
</translation>
    </message>
    <message>
        <source>Trailer CRC:     0x%04X over 0x%04X bytes
</source>
        <translation>Trailer-CRC:     0x%04X über 0x%04X Bytes
</translation>
    </message>
    <message>
        <source>Whole-image CRC: 0x%04X
</source>
        <translation>CRC des Abbilds: 0x%04X
</translation>
    </message>
    <message>
        <source>Marker byte:     0x%02X
</source>
        <translation>Markierungsbyte: 0x%02X
</translation>
    </message>
    <message>
        <source>the upgrade did not finish within 10 minutes. Unplug the mouse, plug it in again and run &apos;zulctl firmware flash&apos; again.</source>
        <translation>das Upgrade wurde nicht innerhalb von 10 Minuten fertig. Ziehen Sie die Maus ab, stecken Sie sie wieder ein und führen Sie &apos;zulctl firmware flash&apos; erneut aus.</translation>
    </message>
    <message>
        <source>(virtual mouse unplugged)
</source>
        <translation>(virtuelle Maus abgezogen)
</translation>
    </message>
    <message>
        <source>(virtual mouse plugged in again)
</source>
        <translation>(virtuelle Maus wieder eingesteckt)
</translation>
    </message>
    <message>
        <source>The firmware is up to date (%s); nothing to do.
</source>
        <translation>Die Firmware ist aktuell (%s); nichts zu tun.
</translation>
    </message>
    <message>
        <source>Firmware on the mouse: %s
</source>
        <translation>Firmware der Maus: %s
</translation>
    </message>
    <message>
        <source>the mouse did not report its firmware version after the backup. Unplug it, plug it in again and run &apos;zulctl firmware flash&apos; again.</source>
        <translation>die Maus hat nach der Sicherung ihre Firmware-Version nicht gemeldet. Ziehen Sie sie ab, stecken Sie sie wieder ein und führen Sie &apos;zulctl firmware flash&apos; erneut aus.</translation>
    </message>
    <message>
        <source>The firmware was not upgraded.
</source>
        <translation>Die Firmware wurde nicht aktualisiert.
</translation>
    </message>
    <message>
        <source>the firmware upgrade failed: the mouse %1. Unplug it, plug it in again and run &apos;zulctl firmware flash&apos; again.</source>
        <translation>das Firmware-Upgrade ist gescheitert: die Maus %1. Ziehen Sie sie ab, stecken Sie sie wieder ein und führen Sie &apos;zulctl firmware flash&apos; erneut aus.</translation>
    </message>
    <message>
        <source>Firmware upgraded from %s to %s.
</source>
        <translation>Firmware von %s auf %s aktualisiert.
</translation>
    </message>
    <message>
        <source>the mouse&apos;s firmware %1 is older than this program needs; run &apos;zulctl firmware flash&apos; first.</source>
        <translation>die Firmware %1 der Maus ist älter, als dieses Programm braucht; führen Sie zuerst &apos;zulctl firmware flash&apos; aus.</translation>
    </message>
    <message>
        <source>cannot open %1. Check the path and that you may read the file.</source>
        <translation>%1 lässt sich nicht öffnen. Prüfen Sie den Pfad und ob Sie die Datei lesen dürfen.</translation>
    </message>
    <message>
        <source>%1 %2. Check the path.</source>
        <translation>%1 %2. Prüfen Sie den Pfad.</translation>
    </message>
    <message>
        <source>%1 is not a macro file this program can read: its tag is foreign, its version is newer than 1001, or it is damaged.</source>
        <translation>%1 ist keine Makrodatei, die dieses Programm lesen kann: Ihre Kennung ist fremd, ihre Version neuer als 1001, oder sie ist beschädigt.</translation>
    </message>
    <message>
        <source>Name: %s
Events: %u
</source>
        <translation>Name: %s
Ereignisse: %u
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in .rma; a macro file does. Nothing was written.</source>
        <translation>&apos;%1&apos; endet nicht auf .rma, wie es eine Makrodatei tut. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>cannot find or make the macro folder; set HOME or XDG_DATA_HOME</source>
        <translation>der Makroordner lässt sich weder finden noch anlegen; setzen Sie HOME oder XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>the macro name has %1 characters (an emoji counts as two); a button of the mouse keeps at most %2. Give a shorter name. Nothing was written.</source>
        <translation>der Makroname hat %1 Zeichen (ein Emoji zählt doppelt); eine Taste der Maus speichert höchstens %2. Geben Sie einen kürzeren Namen an. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>a macro name must be 1 to 99 characters (its file name, with .rma, at most 255 bytes), without &apos;/&apos;, &apos;\&apos; or control characters, and not &apos;.&apos; or &apos;..&apos;. Nothing was written.</source>
        <translation>ein Makroname muss 1 bis 99 Zeichen lang sein (sein Dateiname mit .rma höchstens 255 Bytes), ohne &apos;/&apos;, &apos;\&apos; oder Steuerzeichen, und nicht &apos;.&apos; oder &apos;..&apos;. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>cannot write %1: %2. Check that the folder exists and that you may write to it.</source>
        <translation>%1 lässt sich nicht schreiben: %2. Prüfen Sie, ob der Ordner existiert und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Macro %s (%u event%s) written to %s.
</source>
        <translation>Makro %s (%u Ereignis(se)%.0s) nach %s geschrieben.
</translation>
    </message>
    <message>
        <source>cannot find the user data folder: set HOME or XDG_DATA_HOME</source>
        <translation>der Datenordner des Benutzers ist nicht zu finden: Setzen Sie HOME oder XDG_DATA_HOME</translation>
    </message>
    <message>
        <source>cannot create the macro folder %1. Check its permissions.</source>
        <translation>der Makroordner %1 lässt sich nicht anlegen. Prüfen Sie seine Rechte.</translation>
    </message>
    <message>
        <source>%3zu  %-40s %3u event%s
</source>
        <translation>%3zu  %-40s %3u Ereignis(se)%.0s
</translation>
    </message>
    <message>
        <source>No macros in %s
</source>
        <translation>Keine Makros in %s
</translation>
    </message>
    <message>
        <source>Profile %d: %s%s
</source>
        <translation>Profil %d: %s%s
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; %2. Check the path and that you may read the file.</source>
        <translation>&apos;%1&apos; %2. Prüfen Sie den Pfad und ob Sie die Datei lesen dürfen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no JSON object of settings</source>
        <translation>&apos;%1&apos; enthält kein JSON-Objekt mit Einstellungen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos; must be a whole number or a text</source>
        <translation>&apos;%1&apos; in &apos;%2&apos; muss eine ganze Zahl oder ein Text sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not JSON: %2</source>
        <translation>&apos;%1&apos; ist kein JSON: %2</translation>
    </message>
    <message>
        <source>name at least one setting, for example: zulctl set cpi1=800</source>
        <translation>nennen Sie mindestens eine Einstellung, zum Beispiel: zulctl set cpi1=800</translation>
    </message>
    <message>
        <source>%1 Nothing was written.</source>
        <translation>%1 Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>No button was left as Left Click, so Button 1 became Left Click (it was %s).
</source>
        <translation>Keine Taste war mehr Linksklick, daher ist Taste 1 wieder Linksklick (sie war %s).
</translation>
    </message>
    <message>
        <source>Profile %d saved; all five profiles written to the mouse.
</source>
        <translation>Profil %d gespeichert; alle fünf Profile in die Maus geschrieben.
</translation>
    </message>
    <message>
        <source>cannot write %1: %2. Check the folder and that you may write to it.</source>
        <translation>%1 lässt sich nicht schreiben: %2. Prüfen Sie den Ordner und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>Profile %d saved to %s.
</source>
        <translation>Profil %d in %s gespeichert.
</translation>
    </message>
    <message>
        <source>%s loaded into profile %d and saved to the mouse.
</source>
        <translation>%s in Profil %d geladen und in der Maus gespeichert.
</translation>
    </message>
    <message>
        <source>The profiles of the mouse were saved to %s.
</source>
        <translation>Die Profile der Maus wurden in %s gesichert.
</translation>
    </message>
    <message>
        <source>The profiles of %s were written to the mouse.
</source>
        <translation>Die Profile aus %s wurden in die Maus geschrieben.
</translation>
    </message>
    <message>
        <source>The mouse holds the profiles of %s.
</source>
        <translation>Die Maus enthält die Profile aus %s.
</translation>
    </message>
    <message>
        <source>(values: %s -&gt; mouse)
</source>
        <translation>(Werte: %s -&gt; Maus)
</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>the mouse went away while its profiles were read (%1). Plug it in again and retry.</source>
        <translation>die Maus ist verschwunden, während ihre Profile gelesen wurden (%1). Stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the mouse reported an active profile or a count that does not exist; nothing was changed. Unplug it, plug it in again and retry.</source>
        <translation>die Maus meldete ein aktives Profil oder eine Anzahl, die es nicht gibt; es wurde nichts geändert. Ziehen Sie sie ab, stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the profiles could not be read from the mouse (error %1). Unplug it, plug it in again and retry.</source>
        <translation>die Profile ließen sich nicht aus der Maus lesen (Fehler %1). Ziehen Sie sie ab, stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>the mouse went away while the profiles were written (%1); it may hold some of the new values, and the desktop was left alone. Plug it in again and run the command again.</source>
        <translation>die Maus ist verschwunden, während die Profile geschrieben wurden (%1); sie kann einige der neuen Werte enthalten, und der Desktop blieb unverändert. Stecken Sie sie wieder ein und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>the profiles were not all written to the mouse (error %1); it may hold some of the new values. Unplug it, plug it in again and run the command again.</source>
        <translation>die Profile wurden nicht alle in die Maus geschrieben (Fehler %1); sie kann einige der neuen Werte enthalten. Ziehen Sie sie ab, stecken Sie sie wieder ein und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>the profiles were saved to the mouse, but %1 refused some of the pointer settings; they stay as they were. Check that you may write there and run the command again.</source>
        <translation>die Profile wurden in der Maus gespeichert, aber %1 hat einige der Zeigereinstellungen abgelehnt; sie bleiben, wie sie waren. Prüfen Sie, ob Sie dort schreiben dürfen, und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>The pointer settings of profile %d (the active one) were applied to %s.
</source>
        <translation>Die Zeigereinstellungen von Profil %d (dem aktiven) wurden für %s übernommen.
</translation>
    </message>
    <message>
        <source>The desktop&apos;s pointer settings were left alone (--no-desktop).
</source>
        <translation>Die Zeigereinstellungen des Desktops blieben unverändert (--no-desktop).
</translation>
    </message>
    <message>
        <source>%1. Check the folder and that you may write to it.</source>
        <translation>%1. Prüfen Sie den Ordner und ob Sie darin schreiben dürfen.</translation>
    </message>
    <message>
        <source>%1 %2. Check the path and that you may read the file.</source>
        <translation>%1 %2. Prüfen Sie den Pfad und ob Sie die Datei lesen dürfen.</translation>
    </message>
    <message>
        <source>%1 is not a profile backup: %2%3</source>
        <translation>%1 ist keine Profilsicherung: %2%3</translation>
    </message>
    <message>
        <source>yes (run &apos;zulctl firmware flash&apos;)</source>
        <translation>ja (&apos;zulctl firmware flash&apos; ausführen)</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source> (active)</source>
        <translation> (aktiv)</translation>
    </message>
    <message>
        <source>No Quorvane Zul detected!
Check that the mouse is plugged in, and see what &apos;zulctl list&apos; finds.
If it is listed but cannot be opened:
</source>
        <translation>Keine Quorvane Zul gefunden!
Prüfen Sie, ob die Maus eingesteckt ist, und sehen Sie nach, was &apos;zulctl list&apos; findet.
Wird sie aufgeführt, lässt sich aber nicht öffnen:
</translation>
    </message>
    <message>
        <source>To try the program without a mouse, add --simulate.
</source>
        <translation>Um das Programm ohne Maus auszuprobieren, fügen Sie --simulate hinzu.
</translation>
    </message>
    <message>
        <source>the mouse was found but may not be opened (permission denied).</source>
        <translation>die Maus wurde gefunden, darf aber nicht geöffnet werden (Zugriff verweigert).</translation>
    </message>
    <message>
        <source>with --json zulctl asks no questions: add --yes to upgrade the firmware.</source>
        <translation>mit --json stellt zulctl keine Fragen: fügen Sie --yes hinzu, um die Firmware zu aktualisieren.</translation>
    </message>
    <message>
        <source>Do not ask: upgrade, then put the saved profiles back on the mouse</source>
        <translation>Nicht nachfragen: aktualisieren, dann die gesicherten Profile wieder auf die Maus schreiben</translation>
    </message>
    <message>
        <source>the settings of profile %1 could not be read (error %2); nothing was changed. Unplug the mouse, plug it in again and retry.</source>
        <translation>die Einstellungen von Profil %1 konnten nicht gelesen werden (Fehler %2); nichts wurde geändert. Ziehen Sie die Maus ab, stecken Sie sie wieder ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Profile %d is the mouse&apos;s active profile.
</source>
        <translation>Profil %d ist das aktive Profil der Maus.
</translation>
    </message>
    <message>
        <source>Active profile: %1</source>
        <translation>Aktives Profil: %1</translation>
    </message>
    <message>
        <source> (its pointer settings were not applied)</source>
        <translation> (seine Zeigereinstellungen wurden nicht übernommen)</translation>
    </message>
    <message>
        <source> (pointer settings applied to %1)</source>
        <translation> (Zeigereinstellungen übernommen für %1)</translation>
    </message>
    <message>
        <source>The mouse went away; waiting for it to come back.</source>
        <translation>Die Maus ist fort; warte, bis sie wiederkommt.</translation>
    </message>
    <message>
        <source>The mouse is back.</source>
        <translation>Die Maus ist wieder da.</translation>
    </message>
    <message>
        <source>cannot catch Ctrl+C: %1</source>
        <translation>Strg+C kann nicht abgefangen werden: %1</translation>
    </message>
    <message>
        <source>Make profile N the mouse&apos;s active profile, writing no profile. Its pointer settings are then applied to the desktop; --no-desktop leaves the desktop alone.</source>
        <translation>Profil N zum aktiven Profil der Maus machen, ohne ein Profil zu schreiben. Seine Zeigereinstellungen werden dann für den Desktop übernommen; --no-desktop lässt den Desktop unverändert.</translation>
    </message>
    <message>
        <source>Stay connected and print a line (with --json an object) each time the mouse&apos;s active profile changes, and when the mouse goes away and comes back; Ctrl+C ends it</source>
        <translation>Verbunden bleiben und jedes Mal eine Zeile (mit --json ein Objekt) ausgeben, wenn sich das aktive Profil der Maus ändert und wenn die Maus fortgeht und wiederkommt; Strg+C beendet es</translation>
    </message>
    <message>
        <source>Apply the pointer settings of each new active profile to the desktop</source>
        <translation>Die Zeigereinstellungen jedes neuen aktiven Profils für den Desktop übernehmen</translation>
    </message>
    <message>
        <source>MOUSE</source>
        <translation>MAUS</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>HERSTELLER</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUKT</translation>
    </message>
    <message>
        <source>INTERFACE</source>
        <translation>SCHNITTSTELLE</translation>
    </message>
    <message>
        <source>  (configuration interface)</source>
        <translation>  (Konfigurationsschnittstelle)</translation>
    </message>
    <message>
        <source>Firmware upgrade was successful!</source>
        <translation>Das Firmware-Upgrade war erfolgreich!</translation>
    </message>
    <message>
        <source>Firmware upgrade was NOT successful!
Unplug the mouse, plug it in again and run &apos;zulctl firmware flash&apos; again.</source>
        <translation>Das Firmware-Upgrade war NICHT erfolgreich!
Ziehen Sie die Maus ab, stecken Sie sie wieder ein und führen Sie &apos;zulctl firmware flash&apos; erneut aus.</translation>
    </message>
    <message>
        <source>%1 [y/N] </source>
        <translation>%1 [j/N] </translation>
    </message>
    <message>
        <source>y</source>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Put them back on the mouse now?</source>
        <translation>Jetzt wieder auf die Maus schreiben?</translation>
    </message>
    <message>
        <source>the firmware resource</source>
        <translation>die mitgelieferte Firmware</translation>
    </message>
    <message>
        <source>Upgrade the firmware now?</source>
        <translation>Die Firmware jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>still runs %1</source>
        <translation>läuft noch mit %1</translation>
    </message>
    <message>
        <source>did not report its version</source>
        <translation>hat ihre Version nicht gemeldet</translation>
    </message>
    <message>
        <source>a command is missing.</source>
        <translation>es fehlt ein Befehl.</translation>
    </message>
    <message>
        <source>%1 must be given.</source>
        <translation>%1 muss angegeben werden.</translation>
    </message>
    <message>
        <source>this argument is not expected here: %1.</source>
        <translation>dieses Argument ist hier nicht vorgesehen: %1.</translation>
    </message>
    <message>
        <source>these arguments are not expected here: %1.</source>
        <translation>diese Argumente sind hier nicht vorgesehen: %1.</translation>
    </message>
    <message>
        <source>%1 must be a whole number from %3 to %4 (got &apos;%2&apos;).</source>
        <translation>%1 muss eine ganze Zahl von %3 bis %4 sein (erhalten: &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;.</source>
        <translation>%1: Es gibt keine Datei &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is a folder, not a file.</source>
        <translation>%1: &apos;%2&apos; ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>%1 does not take &apos;%2&apos;.</source>
        <translation>%1 nimmt &apos;%2&apos; nicht an.</translation>
    </message>
    <message>
        <source>%2 does not take &apos;%1&apos;.</source>
        <translation>%2 nimmt &apos;%1&apos; nicht an.</translation>
    </message>
    <message>
        <source>%1 is a switch and takes no value.</source>
        <translation>%1 ist ein Schalter und nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>%1 takes true, false or a number.</source>
        <translation>%1 nimmt true, false oder eine Zahl an.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 takes at most %2 values (got %3).</source>
        <translation>%1 nimmt höchstens %2 Werte an (erhalten: %3).</translation>
    </message>
    <message>
        <source>%1 takes at least %2 values (got %3).</source>
        <translation>%1 nimmt mindestens %2 Werte an (erhalten: %3).</translation>
    </message>
    <message>
        <source>%2 takes exactly %1 values (got %3).</source>
        <translation>%2 nimmt genau %1 Werte an (erhalten: %3).</translation>
    </message>
    <message>
        <source>%2 takes at least %1 values (got %3).</source>
        <translation>%2 nimmt mindestens %1 Werte an (erhalten: %3).</translation>
    </message>
    <message>
        <source>%1 takes no value.</source>
        <translation>%1 nimmt keinen Wert an.</translation>
    </message>
    <message>
        <source>%1 needs %2.</source>
        <translation>%1 braucht %2.</translation>
    </message>
    <message>
        <source>%1 cannot be used together with %2.</source>
        <translation>%1 lässt sich nicht zusammen mit %2 verwenden.</translation>
    </message>
    <message>
        <source>something required is missing: %1.</source>
        <translation>eine nötige Angabe fehlt: %1.</translation>
    </message>
    <message>
        <source>arguments that are not expected: %1.</source>
        <translation>nicht vorgesehene Argumente: %1.</translation>
    </message>
    <message>
        <source>a value is not allowed: %1.</source>
        <translation>ein Wert ist nicht zulässig: %1.</translation>
    </message>
    <message>
        <source>a value cannot be read: %1.</source>
        <translation>ein Wert lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>a wrong number of values: %1.</source>
        <translation>eine falsche Anzahl von Werten: %1.</translation>
    </message>
    <message>
        <source>an option needs another: %1.</source>
        <translation>eine Option braucht eine andere: %1.</translation>
    </message>
    <message>
        <source>options that exclude each other: %1.</source>
        <translation>Optionen, die einander ausschließen: %1.</translation>
    </message>
    <message>
        <source>the command line cannot be read: %1.</source>
        <translation>die Befehlszeile lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>GNOME (the wheel lines: the settings file &apos;%1&apos;)</source>
        <translation>GNOME (die Mausrad-Zeilen: die Einstellungsdatei &apos;%1&apos;)</translation>
    </message>
    <message>
        <source>the settings file &apos;%1&apos;</source>
        <translation>die Einstellungsdatei &apos;%1&apos;</translation>
    </message>
    <message>
        <source>. Nothing was written.</source>
        <translation>. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Run &apos;%1&apos; for more information.</source>
        <translation>Mehr dazu zeigt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The udev rule is in place (%1): unplug the mouse and plug it in again.
</source>
        <translation>Die udev-Regel ist vorhanden (%1): Ziehen Sie die Maus ab und stecken Sie sie wieder ein.
</translation>
    </message>
    <message>
        <source>Install the udev rule, then plug the mouse in again:
</source>
        <translation>Installieren Sie die udev-Regel und stecken Sie die Maus dann wieder ein:
</translation>
    </message>
    <message>
        <source>Profile %1: </source>
        <translation>Profil %1: </translation>
    </message>
    <message>
        <source>%1  %2 is damaged or unreadable: %3</source>
        <translation>%1  %2 ist beschädigt oder nicht lesbar: %3</translation>
    </message>
    <message>
        <source>the pointer settings of profile %1 (the active one) were applied to %2 all the same.</source>
        <translation>die Zeigereinstellungen von Profil %1 (dem aktiven) wurden trotzdem auf %2 übertragen.</translation>
    </message>
    <message>
        <source>the desktop&apos;s pointer settings were left as they were.</source>
        <translation>die Zeigereinstellungen des Desktops blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>the mouse went away while profile %2 was being made the active one (%1); it may still have the profile it had, and the desktop was left alone. Plug it in again and run the command again.</source>
        <translation>die Maus ist verschwunden, während Profil %2 zum aktiven gemacht wurde (%1); sie kann noch das bisherige aktive Profil haben, und der Desktop blieb unverändert. Stecken Sie sie wieder ein und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>profile %2 could not be made the active one (error %1); the mouse may still have the profile it had. Unplug it, plug it in again and run the command again.</source>
        <translation>Profil %2 ließ sich nicht zum aktiven machen (Fehler %1); die Maus kann noch das bisherige aktive Profil haben. Ziehen Sie sie ab, stecken Sie sie wieder ein und führen Sie den Befehl erneut aus.</translation>
    </message>
    <message>
        <source>the firmware upgrade failed at %1. Unplug the mouse, plug it in again and run &apos;zulctl firmware flash&apos; again.</source>
        <translation>das Firmware-Upgrade ist gescheitert bei %1. Ziehen Sie die Maus ab, stecken Sie sie wieder ein und führen Sie &apos;zulctl firmware flash&apos; erneut aus.</translation>
    </message>
</context>
</TS>
