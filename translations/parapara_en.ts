<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>pp::CellsLoad</name>
    <message numerus="yes">
        <source>%n cell(s) (at most %1)</source>
        <extracomment>%n is the number of cells, %1 the most there can be.</extracomment>
        <translation>
            <numerusform>%n cell (at most %1)</numerusform>
            <numerusform>%n cells (at most %1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pp::KeptFile</name>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the first names of the missing files: how many more are missing.</extracomment>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pp::OpenFiles</name>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n picture</numerusform>
            <numerusform>%n pictures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pp::PictureCheck</name>
    <message numerus="yes">
        <source>Not enough pixel data (only %n byte(s))</source>
        <translation>
            <numerusform>Not enough pixel data (only %n byte)</numerusform>
            <numerusform>Not enough pixel data (only %n bytes)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pp::RecentList</name>
    <message numerus="yes">
        <source>%1 (%n picture(s))</source>
        <extracomment>A recent animation of pictures: %1 is their folder&apos;s name, %n how many there are.</extracomment>
        <translation>
            <numerusform>%1 (%n picture)</numerusform>
            <numerusform>%1 (%n pictures)</numerusform>
        </translation>
    </message>
</context>
</TS>
