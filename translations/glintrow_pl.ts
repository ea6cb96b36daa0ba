<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Lettering</name>
    <message>
        <source>STEPS</source>
        <extracomment>On the step panel, above the number of steps taken in the level. Drawn in white bold italic capitals: write it in capitals. A longer word is drawn narrower, or smaller.</extracomment>
        <translation>RUCHY</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>On the level panel, above the level&apos;s number. Drawn in white bold italic capitals: write it in capitals. A longer word is drawn narrower, or smaller.</extracomment>
        <translation>POZIOM</translation>
    </message>
    <message>
        <source>LEVEL COMPLETE!!!</source>
        <extracomment>The picture shown when the player&apos;s board matches the goal. Drawn in white bold italic capitals across the picture: write it in capitals. A longer text is drawn narrower, or smaller.</extracomment>
        <translation>POZIOM UKOŃCZONY!!!</translation>
    </message>
</context>
<context>
    <name>glintrow::CellWidget</name>
    <message>
        <source>blue ball</source>
        <translation>niebieska kulka</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>zielona kulka</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>pomarańczowa kulka</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona kulka</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>żółta kulka</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>szara kulka</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell that shows no ball.</extracomment>
        <translation>puste pole</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <extracomment>The selected ball, the one that the next click on a diagonal neighbour moves; %1 is the ball, such as &quot;blue ball&quot;.</extracomment>
        <translation>%1, zaznaczona</translation>
    </message>
    <message>
        <source>Your board, column %1, row %2: %3</source>
        <extracomment>A cell of the player&apos;s board, as a screen reader says it; %1 the column and %2 the row, counted from 1 at the top left, and %3 what the cell holds, such as &quot;blue ball&quot;.</extracomment>
        <translation>Twoja plansza, kolumna %1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>Goal board, column %1, row %2: %3</source>
        <extracomment>A cell of the goal board, as a screen reader says it; %1 the column and %2 the row, counted from 1 at the top left, and %3 what the cell holds, such as &quot;blue ball&quot;.</extracomment>
        <translation>Plansza docelowa, kolumna %1, wiersz %2: %3</translation>
    </message>
</context>
<context>
    <name>glintrow::CommandLine</name>
    <message>
        <source>Keys during play:
  Arrow keys     Move the frame over your board.
  Space, Return  Click the ball under the frame: select it, or step the
                 selected ball there.
  S              Turn the shapes on the balls on or off.

The toolkit&apos;s own options, such as -platform and -style, work as well.
</source>
        <extracomment>The end of --help. Keep the two columns lined up with spaces, the lines under 80 characters, and the key names as the keyboard shows them; &quot;frame&quot; is the keyboard&apos;s cursor on the board.</extracomment>
        <translation>Klawisze w trakcie gry:
  Strzałki         Przesuwają ramkę po Twojej planszy.
  Spacja, Enter    Klikają kulkę pod ramką: zaznaczają ją albo przesuwają
                   tam zaznaczoną kulkę.
  S                Włącza lub wyłącza kształty na kulkach.

Działają też własne opcje biblioteki Qt, takie jak -platform i -style.
</translation>
    </message>
    <message>
        <source>Glintrow, a tile puzzle: step the balls of the level&apos;s colour diagonally until your
board matches the goal.</source>
        <extracomment>The first lines of --help, under the usage line; keep each line under 80 characters.</extracomment>
        <translation>Glintrow, gra logiczna: przesuwaj po przekątnej kulki w ruchomym kolorze
poziomu, aż Twoja plansza zgodzi się z docelową.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Wypisuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Wypisuje wersję i kończy.</translation>
    </message>
    <message>
        <source>Draw a shape on every ball, so that the pieces are told apart without their colours.</source>
        <translation>Rysuje kształt na każdej kulce, aby kulki dało się rozróżnić bez kolorów.</translation>
    </message>
    <message>
        <source>; &apos;%1 --help&apos; lists the options</source>
        <extracomment>Ends the line about a wrong option or argument; %1 is the program&apos;s name.</extracomment>
        <translation>; &apos;%1 --help&apos; wypisuje opcje</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>After &quot;glintrow: &quot;; %1 is the option as the player wrote it.</extracomment>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>After &quot;glintrow: &quot;; %1 is the argument as the player wrote it.</extracomment>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
</context>
<context>
    <name>glintrow::DisplayCheck</name>
    <message>
        <source>X11, but DISPLAY is not set</source>
        <extracomment>What was tried, in the line about a missing display.</extracomment>
        <translation>X11, ale DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>X11 display &quot;%1&quot;</source>
        <extracomment>What was tried; %1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>ekran X11 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wayland socket &quot;%1&quot;</source>
        <extracomment>What was tried; %1 is the path of the compositor&apos;s socket.</extracomment>
        <translation>gniazdo Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wayland, but XDG_RUNTIME_DIR is not set</source>
        <extracomment>What was tried, in the line about a missing display.</extracomment>
        <translation>Wayland, ale XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; platform</source>
        <extracomment>What was tried; %1 is the name of the toolkit&apos;s platform plugin.</extracomment>
        <translation>platforma &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last of the places tried to those before it, which are joined by commas.</extracomment>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>glintrow: found no display to open: tried %1</source>
        <extracomment>The one line printed when no display could be opened; %1 lists the places tried.</extracomment>
        <translation>glintrow: nie znaleziono ekranu do otwarcia; próbowano: %1</translation>
    </message>
</context>
<context>
    <name>glintrow::Form1</name>
    <message>
        <source>Glintrow - free puzzle game[%1]</source>
        <extracomment>The main window&apos;s caption. %1 is the publisher&apos;s web address, in square brackets straight after the words.</extracomment>
        <translation>Glintrow - darmowa gra logiczna[%1]</translation>
    </message>
    <message>
        <source>Level %1...</source>
        <extracomment>The banner shown before a level&apos;s boards appear; %1 is the level&apos;s number. The dots say that the boards are coming.</extracomment>
        <translation>Poziom %1...</translation>
    </message>
    <message numerus="yes">
        <source>Steps: %n</source>
        <extracomment>What a screen reader says for the step counter; %n is the number of steps taken in the level.</extracomment>
        <translation>
            <numerusform>%n ruch</numerusform>
            <numerusform>%n ruchy</numerusform>
            <numerusform>%n ruchów</numerusform>
        </translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>What a screen reader says for the level panel; %1 is the level&apos;s number.</extracomment>
        <translation>Poziom: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>What a screen reader says as the banner shows; %1 is the level&apos;s number.</extracomment>
        <translation>Poziom %1</translation>
    </message>
    <message>
        <source>Level complete</source>
        <extracomment>What a screen reader says as the &quot;LEVEL COMPLETE!!!&quot; picture shows.</extracomment>
        <translation>Poziom ukończony</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Menu title.</extracomment>
        <translation>Gra</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu command that starts again from level 1.</extracomment>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu command that ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>Menu of the publisher&apos;s other games; its items are the games&apos; names, which stay as they are.</extracomment>
        <translation>Inne gry</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>Menu command that opens the window with the rules, shown by a worked example.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu command that opens the window with the version and the credits.</extracomment>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Shapes on</source>
        <extracomment>What a screen reader says when the S key draws shapes on the balls, for players who cannot tell the colours apart.</extracomment>
        <translation>Kształty włączone</translation>
    </message>
    <message>
        <source>Shapes off</source>
        <translation>Kształty wyłączone</translation>
    </message>
</context>
<context>
    <name>glintrow::Form2</name>
    <message>
        <source>How to play</source>
        <extracomment>Caption of the window that shows the rules by a worked example, in one picture.</extracomment>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Select a ball of the level&apos;s moving colour, then click a cell diagonally next to it: the ball steps there and swaps with what stood there. Repeat until your board shows the same stripes as the goal board.</source>
        <extracomment>The rules as a screen reader reads them from the picture of the worked example.</extracomment>
        <translation>Zaznacz kulkę w ruchomym kolorze poziomu, a potem kliknij pole sąsiadujące z nią po przekątnej: kulka przechodzi tam i zamienia się miejscami z tym, co tam stało. Powtarzaj, aż Twoja plansza pokaże te same pasy co plansza docelowa.</translation>
    </message>
</context>
<context>
    <name>glintrow::Form3</name>
    <message>
        <source>the Glintrow team</source>
        <extracomment>The people who made the game, on a line of its own.</extracomment>
        <translation>zespół Glintrow</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Between rows of hyphens on the About text&apos;s first line; %1 is the version number.</extracomment>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Published by %1</source>
        <extracomment>%1 is the publisher&apos;s name.</extracomment>
        <translation>Wydawca: %1</translation>
    </message>
    <message>
        <source>Support by e-mail:</source>
        <extracomment>Followed by the support address on the next line.</extracomment>
        <translation>Pomoc przez e-mail:</translation>
    </message>
    <message>
        <source>Development and idea:</source>
        <extracomment>Followed by who did it on the next line.</extracomment>
        <translation>Opracowanie i pomysł:</translation>
    </message>
    <message>
        <source>Code and art:</source>
        <extracomment>Followed by who did it on the next line.</extracomment>
        <translation>Kod i grafika:</translation>
    </message>
    <message>
        <source>(c) 2026 %1</source>
        <extracomment>The copyright line; %1 is the publisher&apos;s name.</extracomment>
        <translation>(c) 2026 %1</translation>
    </message>
    <message>
        <source>About   Glintrow</source>
        <extracomment>The About window&apos;s heading, three spaces before the name.</extracomment>
        <translation>O grze   Glintrow</translation>
    </message>
    <message>
        <source>About Glintrow</source>
        <extracomment>The About window&apos;s caption.</extracomment>
        <translation>O grze Glintrow</translation>
    </message>
</context>
<context>
    <name>glintrow::PromoWindow</name>
    <message>
        <source>Marblefall - drop the marbles, match the rows!</source>
        <extracomment>The caption above another game&apos;s advertisement. The game&apos;s name stays as it is.</extracomment>
        <translation>Marblefall - zrzucaj kulki, układaj rzędy!</translation>
    </message>
    <message>
        <source>Hexaglow - light every hexagon!</source>
        <extracomment>The caption above another game&apos;s advertisement. The game&apos;s name stays as it is.</extracomment>
        <translation>Hexaglow - rozświetl każdy sześciokąt!</translation>
    </message>
</context>
</TS>
