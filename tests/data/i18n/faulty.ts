<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Sample</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation></translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1.</source>
        <translation>Speichern fehlgeschlagen.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%2 von %1 erledigt</translation>
    </message>
    <message>
        <source>Copied for %1</source>
        <translation>Für %1 nach %2 kopiert</translation>
    </message>
    <message>
        <source>Open Quimbly</source>
        <translation>App öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%n pending tasks</source>
        <translation>
            <numerusform>Eine offene Aufgabe</numerusform>
            <numerusform>%n offene Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n actions</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
