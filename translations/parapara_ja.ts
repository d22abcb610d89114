<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
</context>
<context>
    <name>pp::AnimationEditor</name>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Reverse</source>
        <extracomment>Puts the chosen cells in the opposite order.</extracomment>
        <translation>逆順</translation>
    </message>
    <message>
        <source>Lengthen</source>
        <extracomment>Holds each chosen cell for one frame more.</extracomment>
        <translation>長くする</translation>
    </message>
    <message>
        <source>Shorten</source>
        <extracomment>Holds each chosen cell for one frame less.</extracomment>
        <translation>短くする</translation>
    </message>
    <message>
        <source>Insert pictures…</source>
        <translation>絵を挿入…</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.gif *.jpg *.jpeg *.png)</source>
        <translation>画像 (*.bmp *.gif *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Pictures to insert</source>
        <translation>絵を挿入</translation>
    </message>
    <message>
        <source>Insert pictures</source>
        <translation>絵の挿入</translation>
    </message>
</context>
<context>
    <name>pp::AnimationExport</name>
    <message>
        <source>Cancelled.</source>
        <translation>中止しました。</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The frame rate is not valid.</source>
        <translation>コマ間隔が正しくありません。</translation>
    </message>
    <message>
        <source>A cell's picture file cannot be found.</source>
        <translation>セルの画像ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>There are no cell pictures to save.</source>
        <translation>保存するセルの画像がありません。</translation>
    </message>
</context>
<context>
    <name>pp::AnimationKeeper</name>
    <message>
        <source>The folder that keeps the animation cannot be written. You can go on, but the animation will not be kept when you quit.</source>
        <translation>アニメを残しておくフォルダに書き込めません。このまま使えますが、終了すると今のアニメは残りません。</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>The title of a message that is not an error.</extracomment>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The last run ended unexpectedly. Extras → Open Last Animation opens what you were working on.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is no animation from the last run.</source>
        <translation>前回のアニメはありません。</translation>
    </message>
    <message>
        <source>The last run's animation cannot be read, so it cannot be opened. It was kept under another name.</source>
        <translation>前回のアニメのファイルが読めないため開けません。別の名前で残しました。</translation>
    </message>
</context>
<context>
    <name>pp::CellStrip</name>
    <message>
        <source>Cell strip</source>
        <translation>セル一覧</translation>
    </message>
</context>
<context>
    <name>pp::CellStripModel</name>
    <message>
        <source>(no file)</source>
        <translation>（ファイルなし）</translation>
    </message>
</context>
<context>
    <name>pp::CellsLoad</name>
    <message>
        <source>Too many cells to load.</source>
        <translation>セルが多すぎるため読み出せません。</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) (at most %1)</source>
        <extracomment>%n is the number of cells, %1 the most there can be.</extracomment>
        <translation><numerusform>%n 枚 (%1 枚まで)</numerusform></translation>
    </message>
</context>
<context>
    <name>pp::CommandLineExport</name>
    <message>
        <source>The frame rate must be 1, 5, 10 or 24.</source>
        <translation>コマ間隔は 1、5、10、24 のどれかにしてください。</translation>
    </message>
</context>
<context>
    <name>pp::DrawingController</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>だいだい</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描く</translation>
    </message>
    <message>
        <source>Drawing mode</source>
        <translation>絵を描く</translation>
    </message>
    <message>
        <source>New drawing</source>
        <translation>新しい絵</translation>
    </message>
    <message>
        <source>New drawing from this one</source>
        <translation>この絵をもとに新しい絵</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>えんぴつ</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Width</source>
        <extracomment>The menu of the pencil's and the eraser's widths.</extracomment>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Thin</source>
        <extracomment>A pencil's width.</extracomment>
        <translation>細い</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A pencil's width.</extracomment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Thick</source>
        <extracomment>A pencil's width.</extracomment>
        <translation>太い</translation>
    </message>
    <message>
        <source>Choose colour…</source>
        <translation>色を選ぶ…</translation>
    </message>
    <message>
        <source>Clear drawing</source>
        <translation>絵をぜんぶ消す</translation>
    </message>
    <message>
        <source>Draw in another program</source>
        <translation>ほかのソフトで描く</translation>
    </message>
    <message>
        <source>Drawing tools</source>
        <translation>お絵描き道具</translation>
    </message>
    <message>
        <source>Previous frame</source>
        <translation>前のコマ</translation>
    </message>
    <message>
        <source>Next frame</source>
        <translation>次のコマ</translation>
    </message>
    <message>
        <source>No paint program was found. Please install mtpaint or kolourpaint.</source>
        <translation>お絵描きソフトが見つかりませんでした。mtpaint か kolourpaint をインストールしてください。</translation>
    </message>
    <message>
        <source>Looked for these programs: %1</source>
        <extracomment>%1: the names of the programs looked for, separated by commas.</extracomment>
        <translation>次のソフトを探しました: %1</translation>
    </message>
</context>
<context>
    <name>pp::DrawingSession</name>
    <message>
        <source>Could not write the drawing to its file. %1</source>
        <extracomment>%1 is why, as the system says it.</extracomment>
        <translation>描いた絵をファイルに書き込めませんでした。%1</translation>
    </message>
    <message>
        <source>The picture is too large to draw on (%1 pixels wide and high at most).</source>
        <translation>絵が大きすぎるため描けません（縦横%1ピクセルまで）。</translation>
    </message>
    <message>
        <source>This frame has no picture.</source>
        <translation>このコマには絵がありません。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>pp::DrawingStep</name>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>pp::ExportFormats</name>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIFアニメ (*.gif)</translation>
    </message>
    <message>
        <source>Animated WebP (*.webp)</source>
        <translation>WebPアニメ (*.webp)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4動画 (*.mp4)</translation>
    </message>
    <message>
        <source>WebM video (*.webm)</source>
        <translation>WebM動画 (*.webm)</translation>
    </message>
    <message>
        <source>Animated PNG (*.png)</source>
        <translation>APNGアニメ (*.png)</translation>
    </message>
</context>
<context>
    <name>pp::ExportFrames</name>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
    <message>
        <source>There are no more frames.</source>
        <translation>コマがもうありません。</translation>
    </message>
</context>
<context>
    <name>pp::ExportJob</name>
    <message>
        <source>The file name must end in .gif, .webp, .mp4, .webm or .png.</source>
        <translation>保存するファイルの名前は .gif、.webp、.mp4、.webm、.png のどれかで終わるようにしてください。</translation>
    </message>
    <message>
        <source>A cell's picture file is not known.</source>
        <translation>画像ファイルのわからないセルがあります。</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <extracomment>The number of the cell in the animation, from 1.</extracomment>
        <translation>%1 枚目</translation>
    </message>
</context>
<context>
    <name>pp::GifEncoder</name>
    <message>
        <source>Could not count the colours.</source>
        <translation>色を数えられませんでした。</translation>
    </message>
    <message>
        <source>Could not choose the colours.</source>
        <translation>色を選べませんでした。</translation>
    </message>
    <message>
        <source>Could not assign the colours.</source>
        <translation>色を割り当てられませんでした。</translation>
    </message>
    <message>
        <source>Could not make the GIF file.</source>
        <translation>GIF ファイルを作れませんでした。</translation>
    </message>
</context>
<context>
    <name>pp::HandlerGuard</name>
    <message>
        <source>Error</source>
        <extracomment>The title of every error message.</extracomment>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>pp::History</name>
    <message>
        <source>Undo</source>
        <extracomment>The undo item of the menu when there is nothing to undo.</extracomment>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>元に戻す：%1</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>The redo item of the menu when there is nothing to redo.</extracomment>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>やり直し：%1</translation>
    </message>
</context>
<context>
    <name>pp::KeptAnimation</name>
    <message>
        <source>前回のアニメのファイルが読めません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>途中で切れています。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名前が UTF-8 ではありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>名前に制御文字があります。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>知らない種類のコマがあります。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>コマの長さが範囲外です。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>コマのファイル名が正しくありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>このプログラムのファイルではありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>新しい版のプログラムのファイルです。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>版が正しくありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>余分なデータがあります。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>壊れています。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>コマの数が範囲外です。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>数が範囲外です。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>コマの数が合いません。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>pp::KeptFile</name>
    <message>
        <source>Could not write the picture.</source>
        <translation>絵を書き込めませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>After the first names of the missing files: how many more are missing.</extracomment>
        <translation><numerusform>ほか %n 個</numerusform></translation>
    </message>
    <message>
        <source>Some files cannot be found. Their frames were opened empty.</source>
        <translation>見つからないファイルがあります。そのコマは空のまま開きました。</translation>
    </message>
</context>
<context>
    <name>pp::LocalPlatform</name>
    <message>
        <source>フォルダを作れませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ファイルがすでにあります。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ファイルの名前を変えられませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ファイルを削除できませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>pp::MainWindow</name>
    <message>
        <source>Menu</source>
        <extracomment>The first menu of the menu bar, where the cells are loaded and the program ends.</extracomment>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Load cells</source>
        <translation>アニメセルのロード</translation>
    </message>
    <message>
        <source>From the start</source>
        <extracomment>Loads cells into the animation from its first cell.</extracomment>
        <translation>はじめから</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>Goes on loading cells after those loaded last.</extracomment>
        <translation>つづきから</translation>
    </message>
    <message>
        <source>Load a sample…</source>
        <translation>サンプルアニメのロード</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Cell count</source>
        <translation>セル枚数</translation>
    </message>
    <message>
        <source>5 cells</source>
        <translation>5枚</translation>
    </message>
    <message>
        <source>10 cells</source>
        <translation>10枚</translation>
    </message>
    <message>
        <source>30 cells</source>
        <translation>３０枚</translation>
    </message>
    <message>
        <source>50 cells</source>
        <translation>５０枚</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自分で決める</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>コマ間隔</translation>
    </message>
    <message>
        <source>1 frame per second</source>
        <translation>1秒間に１コマ</translation>
    </message>
    <message>
        <source>5 frames per second</source>
        <translation>１秒間に５コマ</translation>
    </message>
    <message>
        <source>10 frames per second</source>
        <translation>１秒間に１０コマ</translation>
    </message>
    <message>
        <source>24 frames per second</source>
        <translation>１秒間に２４コマ</translation>
    </message>
    <message>
        <source>Loop</source>
        <extracomment>Plays the animation again and again.</extracomment>
        <translation>ループさせる</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <source>Convert…</source>
        <translation>コンバート</translation>
    </message>
    <message>
        <source>Load a package…</source>
        <extracomment>Opens an animation that "Convert…" wrote (a package).</extracomment>
        <translation>コンバートファイルのロード</translation>
    </message>
    <message>
        <source>Save as GIF or video…</source>
        <translation>GIFアニメ・動画で保存</translation>
    </message>
    <message>
        <source>Open the last animation</source>
        <translation>前回のアニメを開く</translation>
    </message>
    <message>
        <source>Recent animations</source>
        <translation>最近のアニメ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Cell strip</source>
        <translation>セル一覧</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>等倍</translation>
    </message>
    <message>
        <source>Double size</source>
        <translation>2倍</translation>
    </message>
    <message>
        <source>Triple size</source>
        <translation>3倍</translation>
    </message>
    <message>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面</translation>
    </message>
    <message>
        <source>Keep proportions</source>
        <translation>縦横比を保つ</translation>
    </message>
    <message>
        <source>Light table</source>
        <translation>ライトテーブル</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Automatic</source>
        <extracomment>Follows the desktop's language.</extracomment>
        <translation>自動</translation>
    </message>
    <message>
        <source>Poteriko Animation</source>
        <translation>ぽてりこアニメーション</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Plays the animation.</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop!</source>
        <extracomment>Stops playing the animation.</extracomment>
        <translation>ストップ！</translation>
    </message>
    <message>
        <source>Notice</source>
        <extracomment>The title of a message that tells, rather than warns.</extracomment>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Clear the list</source>
        <translation>履歴を消す</translation>
    </message>
    <message>
        <source>Open files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Favourite cells…</source>
        <translation>自作セルの登録と読み出し</translation>
    </message>
</context>
<context>
    <name>pp::OpenFiles</name>
    <message>
        <source>Open one package at a time, without pictures or folders.</source>
        <translation>パッケージは１つだけ、絵やフォルダとは別に開いてください。</translation>
    </message>
    <message>
        <source>An animation needs at least two pictures.</source>
        <translation>アニメにするには２枚以上の絵が要ります。</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation><numerusform>%n 枚</numerusform></translation>
    </message>
    <message>
        <source>A package cannot be inserted into an animation. Open it with "Load Package".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There are no pictures to insert.</source>
        <translation>入れる絵がありません。</translation>
    </message>
</context>
<context>
    <name>pp::PackageExport</name>
    <message>
        <source>Enter a name for the folder</source>
        <translation>フォルダの名前を入力してください</translation>
    </message>
    <message>
        <source>"%1" cannot be a folder name.</source>
        <translation>「%1」はフォルダの名前にできません。</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>The folder name contains "%1", which cannot be used.</source>
        <extracomment>%1 is the character, or "a control character".</extracomment>
        <translation>フォルダの名前に使えない文字「%1」があります。</translation>
    </message>
    <message>
        <source>A folder name cannot end in "." or a space.</source>
        <translation>フォルダの名前の最後に「.」や空白は使えません。</translation>
    </message>
    <message>
        <source>The folder name contains "%1", which Shift JIS (code page 932) cannot write.</source>
        <translation>フォルダの名前に、シフトJIS（コードページ932）で書けない文字「%1」があります。</translation>
    </message>
    <message>
        <source>Cell %1 has no picture loaded.</source>
        <translation>%1番目のセルに絵が読み込まれていません。</translation>
    </message>
    <message>
        <source>The file name of cell %1 is not valid.</source>
        <translation>%1番目のセルのファイル名が正しくありません。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Puts what failed before the cause: nothing between them in Japanese.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>Could not convert (cell %1).</source>
        <translation>コンバートできませんでした（%1番目のセル）。</translation>
    </message>
    <message>
        <source>Could not convert.</source>
        <translation>コンバートできませんでした。</translation>
    </message>
</context>
<context>
    <name>pp::PackageLoad</name>
    <message>
        <source>This frame rate cannot be played.</source>
        <translation>このコマ間隔では再生できません。</translation>
    </message>
    <message>
        <source>Frames per second: %1</source>
        <translation>1秒間のコマ数: %1</translation>
    </message>
    <message>
        <source>A name does not point to a picture in the package's folder.</source>
        <translation>パッケージのフォルダの中の絵を指していない名前があります。</translation>
    </message>
    <message>
        <source>"%1"</source>
        <extracomment>Quotes a name read from the list file.</extracomment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>pp::PickLoad</name>
    <message>
        <source>The chosen picture file cannot be found. It seems to have been deleted or moved.</source>
        <translation>選んだ画像ファイルが見つかりません。削除されたか、移動されたようです。</translation>
    </message>
</context>
<context>
    <name>pp::RecentList</name>
    <message numerus="yes">
        <source>%1 (%n picture(s))</source>
        <extracomment>A recent animation of pictures: %1 is their folder's name, %n how many there are.</extracomment>
        <translation><numerusform>%1 (%n枚)</numerusform></translation>
    </message>
    <message>
        <source>"%1" cannot be found, so it cannot be opened.</source>
        <translation>「%1」は見つからないため開けません。</translation>
    </message>
</context>
<context>
    <name>pp::Samples</name>
    <message>
        <source>There is no such sample.</source>
        <translation>そのサンプルはありません。</translation>
    </message>
</context>
<context>
    <name>pp::VideoEncoder</name>
    <message>
        <source>Could not make the video.</source>
        <translation>動画を作れませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>pp::VideoModule</name>
    <message>
        <source>The video export module cannot be found.</source>
        <translation>動画を書き出す部品が見つかりません。</translation>
    </message>
    <message>
        <source>Could not load the video export module.</source>
        <translation>動画を書き出す部品を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The video export module does not belong to this program.</source>
        <translation>動画を書き出す部品がこのプログラムのものではありません。</translation>
    </message>
</context>
<context>
    <name>pp::WebPEncoder</name>
    <message>
        <source>Could not make the WebP file.</source>
        <translation>WebP ファイルを作れませんでした。</translation>
    </message>
</context>
</TS>