<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Lettering</name>
    <message>
        <source>STEPS</source>
        <extracomment>On the step panel, above the number of steps taken in the level. Drawn in white bold italic capitals: write it in capitals. A longer word is drawn narrower, or smaller.</extracomment>
        <translation>JOGADAS</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <extracomment>On the level panel, above the level&apos;s number. Drawn in white bold italic capitals: write it in capitals. A longer word is drawn narrower, or smaller.</extracomment>
        <translation>NÍVEL</translation>
    </message>
    <message>
        <source>LEVEL COMPLETE!!!</source>
        <extracomment>The picture shown when the player&apos;s board matches the goal. Drawn in white bold italic capitals across the picture: write it in capitals. A longer text is drawn narrower, or smaller.</extracomment>
        <translation>NÍVEL CONCLUÍDO!!!</translation>
    </message>
</context>
<context>
    <name>glintrow::CellWidget</name>
    <message>
        <source>blue ball</source>
        <translation>bola azul</translation>
    </message>
    <message>
        <source>green ball</source>
        <translation>bola verde</translation>
    </message>
    <message>
        <source>orange ball</source>
        <translation>bola laranja</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>yellow ball</source>
        <translation>bola amarela</translation>
    </message>
    <message>
        <source>grey ball</source>
        <translation>bola cinza</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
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
        <translation>Teclas durante o jogo:
  Setas            Movem a moldura sobre o seu tabuleiro.
  Espaço, Enter    Clicam na bola sob a moldura: selecionam a bola, ou movem
                   para lá a bola selecionada.
  S                Liga ou desliga as formas nas bolas.

As opções próprias do Qt, como -platform e -style, também funcionam.
</translation>
    </message>
    <message>
        <source>Glintrow, a tile puzzle: step the balls of the level&apos;s colour diagonally until your
board matches the goal.</source>
        <extracomment>The first lines of --help, under the usage line; keep each line under 80 characters.</extracomment>
        <translation>Glintrow, um jogo de raciocínio: mova na diagonal as bolas da cor do nível
até que o seu tabuleiro fique igual ao objetivo.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Draw a shape on every ball, so that the pieces are told apart without their colours.</source>
        <translation>Desenha uma forma em cada bola, para distinguir as bolas sem as cores.</translation>
    </message>
    <message>
        <source>; &apos;%1 --help&apos; lists the options</source>
        <extracomment>Ends the line about a wrong option or argument; %1 is the program&apos;s name.</extracomment>
        <translation>; &apos;%1 --help&apos; lista as opções</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>After &quot;glintrow: &quot;; %1 is the option as the player wrote it.</extracomment>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>After &quot;glintrow: &quot;; %1 is the argument as the player wrote it.</extracomment>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name.</extracomment>
        <translation>Uso: %1 [opções]</translation>
    </message>
</context>
<context>
    <name>glintrow::DisplayCheck</name>
    <message>
        <source>X11, but DISPLAY is not set</source>
        <extracomment>What was tried, in the line about a missing display.</extracomment>
        <translation>X11, mas DISPLAY não está definida</translation>
    </message>
    <message>
        <source>X11 display &quot;%1&quot;</source>
        <extracomment>What was tried; %1 is the X display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>tela X11 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wayland socket &quot;%1&quot;</source>
        <extracomment>What was tried; %1 is the path of the compositor&apos;s socket.</extracomment>
        <translation>socket Wayland &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Wayland, but XDG_RUNTIME_DIR is not set</source>
        <extracomment>What was tried, in the line about a missing display.</extracomment>
        <translation>Wayland, mas XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>the &quot;%1&quot; platform</source>
        <extracomment>What was tried; %1 is the name of the toolkit&apos;s platform plugin.</extracomment>
        <translation>a plataforma &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last of the places tried to those before it, which are joined by commas.</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>glintrow: found no display to open: tried %1</source>
        <extracomment>The one line printed when no display could be opened; %1 lists the places tried.</extracomment>
        <translation>glintrow: nenhuma tela para abrir; tentou %1</translation>
    </message>
</context>
<context>
    <name>glintrow::Form1</name>
    <message>
        <source>Glintrow - free puzzle game[%1]</source>
        <extracomment>The main window&apos;s caption. %1 is the publisher&apos;s web address, in square brackets straight after the words.</extracomment>
        <translation>Glintrow - jogo de raciocínio grátis[%1]</translation>
    </message>
    <message>
        <source>Level %1...</source>
        <extracomment>The banner shown before a level&apos;s boards appear; %1 is the level&apos;s number. The dots say that the boards are coming.</extracomment>
        <translation>Nível %1...</translation>
    </message>
    <message numerus="yes">
        <source>Steps: %n</source>
        <extracomment>What a screen reader says for the step counter; %n is the number of steps taken in the level.</extracomment>
        <translation>
            <numerusform>%n jogada</numerusform>
            <numerusform>%n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Level: %1</source>
        <extracomment>What a screen reader says for the level panel; %1 is the level&apos;s number.</extracomment>
        <translation>Nível: %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <extracomment>What a screen reader says as the banner shows; %1 is the level&apos;s number.</extracomment>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Level complete</source>
        <translation>Nível concluído</translation>
    </message>
    <message>
        <source>Game</source>
        <extracomment>Menu title.</extracomment>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Menu command that starts again from level 1.</extracomment>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu command that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>Menu of the publisher&apos;s other games; its items are the games&apos; names, which stay as they are.</extracomment>
        <translation>Outros jogos</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu title.</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>How to play</source>
        <extracomment>Menu command that opens the window with the rules, shown by a worked example.</extracomment>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu command that opens the window with the version and the credits.</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Shapes on</source>
        <extracomment>What a screen reader says when the S key draws shapes on the balls, for players who cannot tell the colours apart.</extracomment>
        <translation>Formas ligadas</translation>
    </message>
    <message>
        <source>Shapes off</source>
        <translation>Formas desligadas</translation>
    </message>
</context>
<context>
    <name>glintrow::Form2</name>
    <message>
        <source>How to play</source>
        <extracomment>Caption of the window that shows the rules by a worked example, in one picture.</extracomment>
        <translation>Como jogar</translation>
    </message>
</context>
<context>
    <name>glintrow::Form3</name>
    <message>
        <source>the Glintrow team</source>
        <extracomment>The people who made the game, on a line of its own.</extracomment>
        <translation>a equipe Glintrow</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>Between rows of hyphens on the About text&apos;s first line; %1 is the version number.</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Published by %1</source>
        <extracomment>%1 is the publisher&apos;s name.</extracomment>
        <translation>Publicado por %1</translation>
    </message>
    <message>
        <source>Support by e-mail:</source>
        <extracomment>Followed by the support address on the next line.</extracomment>
        <translation>Suporte por e-mail:</translation>
    </message>
    <message>
        <source>Development and idea:</source>
        <extracomment>Followed by who did it on the next line.</extracomment>
        <translation>Desenvolvimento e ideia:</translation>
    </message>
    <message>
        <source>Code and art:</source>
        <extracomment>Followed by who did it on the next line.</extracomment>
        <translation>Código e arte:</translation>
    </message>
    <message>
        <source>(c) 2026 %1</source>
        <extracomment>The copyright line; %1 is the publisher&apos;s name.</extracomment>
        <translation>(c) 2026 %1</translation>
    </message>
    <message>
        <source>About   Glintrow</source>
        <extracomment>The About window&apos;s heading, three spaces before the name.</extracomment>
        <translation>Sobre   Glintrow</translation>
    </message>
    <message>
        <source>About Glintrow</source>
        <extracomment>The About window&apos;s caption.</extracomment>
        <translation>Sobre o Glintrow</translation>
    </message>
</context>
<context>
    <name>glintrow::PromoWindow</name>
    <message>
        <source>Marblefall - drop the marbles, match the rows!</source>
        <extracomment>The caption above another game&apos;s advertisement. The game&apos;s name stays as it is.</extracomment>
        <translation>Marblefall - solte as bolinhas, complete as fileiras!</translation>
    </message>
    <message>
        <source>Hexaglow - light every hexagon!</source>
        <extracomment>The caption above another game&apos;s advertisement. The game&apos;s name stays as it is.</extracomment>
        <translation>Hexaglow - acenda cada hexágono!</translation>
    </message>
</context>
<context>
    <name>glintrow::spoken</name>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>the blue balls</source>
        <translation>as bolas azuis</translation>
    </message>
    <message>
        <source>the green balls</source>
        <translation>as bolas verdes</translation>
    </message>
    <message>
        <source>the orange balls</source>
        <translation>as bolas laranja</translation>
    </message>
    <message>
        <source>the red balls</source>
        <translation>as bolas vermelhas</translation>
    </message>
    <message>
        <source>the yellow balls</source>
        <translation>as bolas amarelas</translation>
    </message>
    <message>
        <source>the grey balls</source>
        <translation>as bolas cinza</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <extracomment>A cell&apos;s place on a board, counted from 1 at the top left.</extracomment>
        <translation>coluna %1, linha %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A cell of the player&apos;s board as each arrow reads it; %1 its place (&quot;column 2, row 1&quot;), %2 what it holds (&quot;blue ball&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, goal %1</source>
        <extracomment>Added to a cell&apos;s name: the colour the goal board wants in this place; %1 is the colour.</extracomment>
        <translation>, objetivo %1</translation>
    </message>
    <message>
        <source>, selected</source>
        <extracomment>Added to the name of the selected ball&apos;s cell.</extracomment>
        <translation>, selecionada</translation>
    </message>
    <message>
        <source>Goal board, %1: %2</source>
        <extracomment>A cell of the goal board; %1 its place (&quot;column 2, row 1&quot;), %2 what it holds (&quot;blue ball&quot;).</extracomment>
        <translation>Tabuleiro objetivo, %1: %2</translation>
    </message>
    <message>
        <source>Level %1, %2 by %2: move %3</source>
        <extracomment>Said as a level&apos;s boards appear; %1 the level&apos;s number, %2 the cells on a side of the square board, %3 the balls the player moves in this level (&quot;the green balls&quot;).</extracomment>
        <translation>Nível %1, %2 por %2: mova %3</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <extracomment>A press on a ball of the moving colour selected it; %1 is the ball (&quot;green ball&quot;).</extracomment>
        <translation>%1 selecionada</translation>
    </message>
    <message>
        <source>moved to %1; 1 step</source>
        <extracomment>A press made the level&apos;s first step; %1 is where the ball went (&quot;column 2, row 3&quot;).</extracomment>
        <translation>movida para %1; 1 jogada</translation>
    </message>
    <message numerus="yes">
        <source>moved to %1; %n steps</source>
        <extracomment>A press made a step: %1 is where the ball went (&quot;column 2, row 3&quot;); %n the steps taken in this level so far (never 1, which has a phrase of its own).</extracomment>
        <translation>
            <numerusform>movida para %1; %n jogada</numerusform>
            <numerusform>movida para %1; %n jogadas</numerusform>
        </translation>
    </message>
    <message>
        <source>no move</source>
        <extracomment>A press that changed nothing on the board.</extracomment>
        <translation>nenhuma jogada</translation>
    </message>
    <message>
        <source>Your board is on the left, the goal board on the right. Each level names one colour that moves. Select a ball of that colour, then press a cell diagonally next to it: the ball steps there and swaps places with what stood there. When your board matches the goal board, the next level begins. The arrow keys move between the cells of your board, Space or Return presses one, and each cell tells its ball and the colour the goal wants there.</source>
        <extracomment>The rules, read aloud when How to play opens. &quot;Space or Return presses one&quot; means the key acts on the cell as a click does.</extracomment>
        <translation>Seu tabuleiro fica à esquerda, o tabuleiro objetivo à direita. Cada nível indica uma cor que se move. Selecione uma bola dessa cor e depois pressione uma casa na diagonal ao lado: a bola vai para lá e troca de lugar com o que estava ali. Quando seu tabuleiro fica igual ao tabuleiro objetivo, começa o próximo nível. As setas percorrem as casas do seu tabuleiro, Espaço ou Enter pressiona uma, e cada casa diz sua bola e a cor que o objetivo quer ali.</translation>
    </message>
    <message>
        <source>%1, a picture of the game</source>
        <extracomment>The name of a promotional window&apos;s picture; %1 is the other game&apos;s name.</extracomment>
        <translation>%1, uma imagem do jogo</translation>
    </message>
</context>
</TS>
