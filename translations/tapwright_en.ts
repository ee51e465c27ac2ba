<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MyBarForm</name>
    <message numerus="yes">
        <source>You can &amp;make (%n)</source>
        <translation>
            <numerusform>You can &amp;make (%n)</numerusform>
            <numerusform>You can &amp;make (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;One bottle short (%n)</source>
        <translation>
            <numerusform>&amp;One bottle short (%n)</numerusform>
            <numerusform>&amp;One bottle short (%n)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&amp;Two bottles short (%n)</source>
        <translation>
            <numerusform>&amp;Two bottles short (%n)</numerusform>
            <numerusform>&amp;Two bottles short (%n)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>search</name>
    <message numerus="yes">
        <source>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</source>
        <extracomment>%n is the count of drinks listed, %1 the search words, below two line breaks.</extracomment>
        <translation>
            <numerusform>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</numerusform>
            <numerusform>%n Drinks Currently Selected in Database<byte value="xd"/><byte value="xd"/>Selections:<byte value="xd"/>%1</numerusform>
        </translation>
    </message>
</context>
</TS>
