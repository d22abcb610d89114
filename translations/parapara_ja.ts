<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <source>Pictures to insert</source>
        <translation>絵を挿入</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.gif *.jpg *.jpeg *.png)</source>
        <translation>画像 (*.bmp *.gif *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>Insert pictures</source>
        <translation>絵の挿入</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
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
        <source>A cell&apos;s picture file cannot be found.</source>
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
        <source>The last run ended unexpectedly. To go on, choose Extras → Open the last animation.</source>
        <translation>前回は途中で終わりました。「拡張機能」→「前回のアニメを開く」で続きを開けます。</translation>
    </message>
    <message>
        <source>There is no animation from the last run.</source>
        <translation>前回のアニメはありません。</translation>
    </message>
    <message>
        <source>The last run&apos;s animation cannot be read, so it cannot be opened. It was kept under another name.</source>
        <translation>前回のアニメのファイルが読めないため開けません。別の名前で残しました。</translation>
    </message>
</context>
<context>
    <name>pp::AnimationSaver</name>
    <message>
        <source>Save as GIF or video</source>
        <translation>GIFアニメ・動画で保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存しています…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>pp::AnimationState</name>
    <message>
        <source>The number is out of range.</source>
        <translation>番号が範囲を超えています。</translation>
    </message>
    <message>
        <source>The frame rate is not valid.</source>
        <translation>コマ間隔の値が正しくありません。</translation>
    </message>
    <message>
        <source>Frames per second: %1</source>
        <translation>1秒間のコマ数: %1</translation>
    </message>
    <message>
        <source>Cell count: %1</source>
        <extracomment>The detail of an error: the cell count asked for.</extracomment>
        <translation>セル枚数: %1</translation>
    </message>
    <message>
        <source>This frame rate is not in the menu.</source>
        <translation>このコマ間隔はメニューにありません。</translation>
    </message>
    <message>
        <source>Cell: %1</source>
        <extracomment>The detail of an error: the number of the cell asked for.</extracomment>
        <translation>セル: %1</translation>
    </message>
    <message>
        <source>Frame: %1</source>
        <extracomment>The detail of an error: the number of the frame asked for.</extracomment>
        <translation>コマ: %1</translation>
    </message>
</context>
<context>
    <name>pp::CellCountDialog</name>
    <message>
        <source>Please choose at most 500 cells.</source>
        <translation>セル枚数は５００枚以下にしてください</translation>
    </message>
    <message>
        <source>That&apos;s a few too many</source>
        <extracomment>The title of the message for more than 500 cells: light-hearted.</extracomment>
        <translation>ちょっと多いですね(^^l</translation>
    </message>
    <message>
        <source>Please choose at least 2 cells.</source>
        <translation>セル枚数は２枚以上にしてください</translation>
    </message>
    <message>
        <source>Cell count error</source>
        <translation>枚数エラー</translation>
    </message>
    <message>
        <source>Set cell count</source>
        <translation>セル枚数の設定</translation>
    </message>
    <message>
        <source>Cell count?</source>
        <translation>セル枚数は？</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Applies the count chosen.</extracomment>
        <translation>決定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Cell count</source>
        <extracomment>An undo step: Undo: Cell count.</extracomment>
        <translation>セル枚数</translation>
    </message>
</context>
<context>
    <name>pp::CellPicker</name>
    <message>
        <source>Load cells</source>
        <extracomment>The window that takes pictures as cells; also the menu item that opens it.</extracomment>
        <translation>アニメセルのロード</translation>
    </message>
    <message>
        <source>Drive↓</source>
        <extracomment>Above the drive list.</extracomment>
        <translation>ドライブ↓</translation>
    </message>
    <message>
        <source>Folder↓</source>
        <extracomment>Above the folder list.</extracomment>
        <translation>フォルダ↓</translation>
    </message>
    <message>
        <source>Files↓</source>
        <extracomment>Above the file list.</extracomment>
        <translation>ファイル↓</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>is the frame to fill</source>
        <extracomment>Follows the number of the frame the next picture is taken for: &quot;3 is the frame to fill&quot;.</extracomment>
        <translation>コマ目はどれにする？</translation>
    </message>
    <message>
        <source>Take it!</source>
        <extracomment>Takes the picture shown as the next cell.</extracomment>
        <translation>決定！</translation>
    </message>
    <message>
        <source>Step back</source>
        <extracomment>Goes back one cell.</extracomment>
        <translation>１つ戻る</translation>
    </message>
    <message>
        <source>Load cells</source>
        <comment>undo step</comment>
        <extracomment>An undo step: Undo: Load cells.</extracomment>
        <translation>セルのロード</translation>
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
        <translation>
            <numerusform>%n 枚 (%1 枚まで)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pp::CommandLine</name>
    <message>
        <source>Makes and plays flip-book animations from pictures.
Pictures and folders named here become the animation (a folder gives its pictures in name order); a package list file (*.kfm) is loaded with its rate.</source>
        <translation>画像からパラパラアニメを作って再生します。
ここで指定した画像とフォルダがアニメになります（フォルダはその中の画像を
名前の順に渡します）。コンバートファイル（*.kfm）は、その速さとともに
読み込みます。</translation>
    </message>
    <message>
        <source>FILE|FOLDER</source>
        <extracomment>The arguments&apos; name in the help, a placeholder in capitals. Wide characters here push its description out of line, as the help counts characters.</extracomment>
        <translation>FILE|FOLDER</translation>
    </message>
    <message>
        <source>Pictures (BMP, GIF, JPEG, PNG), folders of pictures, or one package list file.</source>
        <translation>画像（BMP・GIF・JPEG・PNG）、画像のフォルダ、
または1つのコンバートファイル（*.kfm）。</translation>
    </message>
    <message>
        <source>[FILE|FOLDER…]</source>
        <extracomment>The arguments in the usage line: any number of them.</extracomment>
        <translation>[FILE|FOLDER…]</translation>
    </message>
    <message>
        <source>Writes the pictures named into OUT and ends, without a window: an animated GIF (.gif), WebP (.webp) or PNG (.png), or an MP4 (.mp4) or WebM (.webm) video, by OUT&apos;s extension.</source>
        <translation>指定した画像を OUT に書き出して、ウィンドウを開かずに
終了します。OUT の拡張子により、GIF（.gif）・
WebP（.webp）・PNG（.png）のアニメ、または MP4（.mp4）・
WebM（.webm）の動画になります。</translation>
    </message>
    <message>
        <source>OUT</source>
        <extracomment>The value of --export in the help, the file written; its description names it. Wide characters here push its description out of line, as the help counts characters.</extracomment>
        <translation>OUT</translation>
    </message>
    <message>
        <source>Frames per second of the exported animation: 1, 5, 10 or 24 (default: the package&apos;s rate, else 1).</source>
        <translation>書き出すアニメの1秒間のコマ数（1・5・10・24 のどれか）。
省略時はコンバートファイルの速さ、なければ 1。</translation>
    </message>
    <message>
        <source>The exported animation repeats for ever (default: it plays once); a video&apos;s player decides that itself.</source>
        <translation>書き出すアニメを繰り返し再生させます（省略時は
1回だけ再生）。動画では、再生するプレーヤーが決めます。</translation>
    </message>
    <message>
        <source>--rate and --loop go with --export.</source>
        <translation>--rate と --loop は --export と一緒に使います。</translation>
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
        <extracomment>The menu of the pencil&apos;s and the eraser&apos;s widths.</extracomment>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Thin</source>
        <extracomment>A pencil&apos;s width.</extracomment>
        <translation>細い</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A pencil&apos;s width.</extracomment>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>Thick</source>
        <extracomment>A pencil&apos;s width.</extracomment>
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
</context>
<context>
    <name>pp::Error</name>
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
        <source>A cell&apos;s picture file is not known.</source>
        <translation>画像ファイルのわからないセルがあります。</translation>
    </message>
    <message>
        <source>Cell %1</source>
        <extracomment>The number of the cell in the animation, from 1.</extracomment>
        <translation>%1 枚目</translation>
    </message>
</context>
<context>
    <name>pp::FavouritesWindow</name>
    <message>
        <source>Favourite cells</source>
        <translation>自作セルの登録</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the cells to the favourites.</extracomment>
        <translation>登録する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>やめる</translation>
    </message>
    <message>
        <source>Loading cells one by one is tedious. When you have made an animation you like, add it to your favourites and load it in one go.</source>
        <extracomment>Wraps in a box of about 30 characters by 4 lines.</extracomment>
        <translation>いちいちロードするのは面倒です。お気に入りのアニメーションが作れたら、登録しましょう。&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;登録しておけば、ロードの手間が&#x3000;はぶけます。</translation>
    </message>
    <message>
        <source>Load</source>
        <extracomment>Loads the favourites.</extracomment>
        <translation>読み出し</translation>
    </message>
    <message>
        <source>Please note
Once the cells are added, do not
move their picture files.
Empty cells may be added too,
so take care when adding.</source>
        <extracomment>Five lines, each as wide as the window.</extracomment>
        <translation>登録の際の注意
登録した後は絵のファイルを
移動させないようにしてください
また、空白を登録してしまう可能性も
ありますので注意して登録してください</translation>
    </message>
    <message>
        <source>Saved.</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Load favourites</source>
        <extracomment>An undo step: Undo: Load favourites.</extracomment>
        <translation>読み出し</translation>
    </message>
    <message>
        <source>Loaded.</source>
        <translation>読み出しました</translation>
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
    <name>pp::HowToWindow</name>
    <message>
        <source>How to play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>a paint program</source>
        <extracomment>A button between &quot;Use&quot; and &quot;to draw your pictures first.&quot;; it starts a paint program.</extracomment>
        <translation>お絵描きソフト</translation>
    </message>
    <message>
        <source>(The screen is about 250 × 160 pixels.)

Then choose &quot;Load cells&quot; in the menu

and pick your pictures, one for each frame.

Now just press Start! Your very own

original animation is ready.</source>
        <extracomment>Drawn line by line at a fixed pitch: keep the nine lines (blank every other one), each no wider than the window. &quot;Load cells&quot; is the menu item, &quot;Start&quot; the main window&apos;s button.</extracomment>
        <translation>（画面サイズは250ピクセル×160ピクセルくらいです）

そして、メニューの「アニメセルのロード」を選んで、

１コマずつ、描いた絵を選択します。

あとは、開始！ボタンを押すだけ！あなただけの

オリジナルアニメーションの出来上がりです。</translation>
    </message>
    <message>
        <source>Got it</source>
        <extracomment>Closes the how-to window.</extracomment>
        <translation>わかった</translation>
    </message>
    <message>
        <source>.bmp .gif .jpg .jpeg files can be used.</source>
        <extracomment>Wraps in a small box of two short lines.</extracomment>
        <translation>.bmp .gif .jpg .jpeg    ファイルが使えます。</translation>
    </message>
    <message>
        <source>Could not start a paint program.</source>
        <translation>お絵描きソフトを起動できませんでした。</translation>
    </message>
    <message>
        <source>Looked for these programs: %1</source>
        <extracomment>%1: the programs&apos; names, separated by commas.</extracomment>
        <translation>次のソフトを探しました: %1</translation>
    </message>
    <message>
        <source>Use</source>
        <extracomment>Before the button &quot;a paint program&quot;, in a box for about five letters.</extracomment>
        <translation>まず、</translation>
    </message>
    <message>
        <source>to draw your pictures first.</source>
        <extracomment>After the button &quot;a paint program&quot;.</extracomment>
        <translation>で、セルとなる絵を描きましょう。</translation>
    </message>
</context>
<context>
    <name>pp::KeptAnimation</name>
    <message>
        <source>The animation file from last time cannot be read.</source>
        <translation>前回のアニメのファイルが読めません。</translation>
    </message>
    <message>
        <source>The file is cut short.</source>
        <translation>途中で切れています。</translation>
    </message>
    <message>
        <source>A name is too long.</source>
        <translation>名前が長すぎます。</translation>
    </message>
    <message>
        <source>A name is not UTF-8.</source>
        <translation>名前が UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>A name holds a control character.</source>
        <translation>名前に制御文字があります。</translation>
    </message>
    <message>
        <source>A frame is of an unknown kind.</source>
        <translation>知らない種類のコマがあります。</translation>
    </message>
    <message>
        <source>A frame&apos;s length is out of range.</source>
        <translation>コマの長さが範囲外です。</translation>
    </message>
    <message>
        <source>A frame&apos;s file name is not valid.</source>
        <translation>コマのファイル名が正しくありません。</translation>
    </message>
    <message>
        <source>The file is not one of this program&apos;s.</source>
        <translation>このプログラムのファイルではありません。</translation>
    </message>
    <message>
        <source>The file is from a newer version of the program.</source>
        <translation>新しい版のプログラムのファイルです。</translation>
    </message>
    <message>
        <source>The version is not valid.</source>
        <translation>版が正しくありません。</translation>
    </message>
    <message>
        <source>The file holds extra data.</source>
        <translation>余分なデータがあります。</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>壊れています。</translation>
    </message>
    <message>
        <source>The number of frames is out of range.</source>
        <translation>コマの数が範囲外です。</translation>
    </message>
    <message>
        <source>A number is out of range.</source>
        <translation>数が範囲外です。</translation>
    </message>
    <message>
        <source>The number of frames does not add up.</source>
        <translation>コマの数が合いません。</translation>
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
        <translation>
            <numerusform>ほか %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>Some files cannot be found. Their frames were opened empty.</source>
        <translation>見つからないファイルがあります。そのコマは空のまま開きました。</translation>
    </message>
</context>
<context>
    <name>pp::ListFiles</name>
    <message>
        <source>Line %1 of the list file cannot be read. %2</source>
        <extracomment>%2 is the reason, a sentence of its own.</extracomment>
        <translation>リストファイルの%1行目を読めません。%2</translation>
    </message>
    <message>
        <source>A carriage return (CR) stands within the line.</source>
        <translation>行の途中に改行文字（CR）があります。</translation>
    </message>
    <message>
        <source>It holds characters that are not Shift JIS (code page 932).</source>
        <translation>シフトJIS（コードページ932）として読めない文字があります。</translation>
    </message>
    <message>
        <source>The line is blank.</source>
        <translation>空の行があります。</translation>
    </message>
    <message>
        <source>The text is not in quotation marks (&quot;).</source>
        <translation>引用符（&quot;）で囲まれていません。</translation>
    </message>
    <message>
        <source>The quotation mark (&quot;) is not closed.</source>
        <translation>引用符（&quot;）が閉じていません。</translation>
    </message>
    <message>
        <source>Characters follow the closing quotation mark (&quot;).</source>
        <translation>閉じる引用符（&quot;）のあとに余計な文字があります。</translation>
    </message>
    <message>
        <source>It is not a whole number.</source>
        <translation>整数ではありません。</translation>
    </message>
    <message>
        <source>The number is too large.</source>
        <translation>数が大きすぎます。</translation>
    </message>
    <message>
        <source>The path of cell %1 holds a quotation mark (&quot;), which a list file cannot hold.</source>
        <translation>%1番目のセルのパスに、リストに書けない引用符（&quot;）があります。</translation>
    </message>
    <message>
        <source>The name of cell %1 holds a quotation mark (&quot;), which a list file cannot hold.</source>
        <translation>%1番目のセルの名前に、リストに書けない引用符（&quot;）があります。</translation>
    </message>
    <message>
        <source>The path of cell %1 holds a carriage return (CR), which a list file cannot hold.</source>
        <translation>%1番目のセルのパスに、リストに書けない改行文字（CR）があります。</translation>
    </message>
    <message>
        <source>The name of cell %1 holds a carriage return (CR), which a list file cannot hold.</source>
        <translation>%1番目のセルの名前に、リストに書けない改行文字（CR）があります。</translation>
    </message>
    <message>
        <source>The path of cell %1 holds a line feed (LF), which a list file cannot hold.</source>
        <translation>%1番目のセルのパスに、リストに書けない改行文字（LF）があります。</translation>
    </message>
    <message>
        <source>The name of cell %1 holds a line feed (LF), which a list file cannot hold.</source>
        <translation>%1番目のセルの名前に、リストに書けない改行文字（LF）があります。</translation>
    </message>
    <message>
        <source>The path of cell %1 holds the character “%2”, which Shift JIS (code page 932) cannot write.</source>
        <translation>%1番目のセルのパスに、シフトJIS（コードページ932）で書けない文字「%2」があります。</translation>
    </message>
    <message>
        <source>The name of cell %1 holds the character “%2”, which Shift JIS (code page 932) cannot write.</source>
        <translation>%1番目のセルの名前に、シフトJIS（コードページ932）で書けない文字「%2」があります。</translation>
    </message>
    <message>
        <source>The frame rate line is missing.</source>
        <translation>フレームレートの行がありません。</translation>
    </message>
</context>
<context>
    <name>pp::LocalPlatform</name>
    <message>
        <source>Could not start the program.</source>
        <translation>プログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>The file cannot be found.</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Could not open the file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Could not read the file.</source>
        <translation>ファイルを読めませんでした。</translation>
    </message>
    <message>
        <source>Could not write the file.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The folder already exists.</source>
        <translation>フォルダがすでにあります。</translation>
    </message>
    <message>
        <source>Could not create the folder.</source>
        <translation>フォルダを作れませんでした。</translation>
    </message>
    <message>
        <source>The picture file to copy cannot be found.</source>
        <translation>コピーする画像ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Could not copy the file.</source>
        <translation>ファイルをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Could not delete the folder.</source>
        <translation>フォルダを削除できませんでした。</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>ファイルがすでにあります。</translation>
    </message>
    <message>
        <source>Could not rename the file.</source>
        <translation>ファイルの名前を変えられませんでした。</translation>
    </message>
    <message>
        <source>Could not delete the file.</source>
        <translation>ファイルを削除できませんでした。</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Could not read the folder.</source>
        <translation>フォルダを読めませんでした。</translation>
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
        <source>Favourite cells…</source>
        <translation>自作セルの登録と読み出し</translation>
    </message>
    <message>
        <source>Convert…</source>
        <translation>コンバート</translation>
    </message>
    <message>
        <source>Load a package…</source>
        <extracomment>Opens an animation that &quot;Convert…&quot; wrote (a package).</extracomment>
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
        <extracomment>Follows the desktop&apos;s language.</extracomment>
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
        <translation>
            <numerusform>%n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>A package cannot be inserted into an animation. Open it with &quot;Load a package&quot;.</source>
        <translation>パッケージはアニメの途中に入れられません。「コンバートファイルのロード」で開いてください。</translation>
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
        <source>&quot;%1&quot; cannot be a folder name.</source>
        <translation>「%1」はフォルダの名前にできません。</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>The folder name contains &quot;%1&quot;, which cannot be used.</source>
        <extracomment>%1 is the character, or &quot;a control character&quot;.</extracomment>
        <translation>フォルダの名前に使えない文字「%1」があります。</translation>
    </message>
    <message>
        <source>A folder name cannot end in &quot;.&quot; or a space.</source>
        <translation>フォルダの名前の最後に「.」や空白は使えません。</translation>
    </message>
    <message>
        <source>The folder name contains &quot;%1&quot;, which Shift JIS (code page 932) cannot write.</source>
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
    <name>pp::PackageExportWindow</name>
    <message>
        <source>Convert</source>
        <extracomment>The window that makes a package of the animation, for another user to load.</extracomment>
        <translation>コンバート</translation>
    </message>
    <message>
        <source>Convert your animation

Converting lets you show the animation you made
to other people.
Type a folder name and press &quot;Start converting&quot;.
A .kfm file and a folder with the pictures of the
cells are made in the same folder as this program.</source>
        <extracomment>Seven lines as broken here (the second empty), each no wider than the window. &quot;Start converting&quot; is the window&apos;s button; a .kfm file is the package&apos;s list file.</extracomment>
        <translation>自作アニメのコンバート

コンバートを行うと他の人にも自分の作ったアニメーション
を見せることができるようになります。
&#x3000;フォルダの名前をいれて「コンバート開始」ボタンを押して
ください。このソフトと同じフォルダ内にＫＦＭファイルと、ア
ニメセルの絵をまとめたフォルダが作られます。</translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>フォルダの名前</translation>
    </message>
    <message>
        <source>Start converting</source>
        <translation>コンバート開始</translation>
    </message>
    <message>
        <source>This folder already exists.
Please choose another folder name.</source>
        <translation>このフォルダはすでに作成されています。
フォルダ名を変えてください</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラーメッセージ</translation>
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
        <source>A name does not point to a picture in the package&apos;s folder.</source>
        <translation>パッケージのフォルダの中の絵を指していない名前があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>Quotes a name read from the list file.</extracomment>
        <translation>「%1」</translation>
    </message>
</context>
<context>
    <name>pp::PackageLoadWindow</name>
    <message>
        <source>Load</source>
        <translation>読み出し</translation>
    </message>
    <message>
        <source>Please choose a file.</source>
        <translation>ファイルを選んでください</translation>
    </message>
    <message>
        <source>Load a package</source>
        <extracomment>Loads a package made with &quot;Convert&quot;; also its undo step: Undo: Load a package.</extracomment>
        <translation>コンバートファイルのロード</translation>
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
    <name>pp::PictureCheck</name>
    <message>
        <source>The end of the file is missing</source>
        <translation>ファイルの終わりが欠けています</translation>
    </message>
    <message numerus="yes">
        <source>Not enough pixel data (only %n byte(s))</source>
        <translation>
            <numerusform>画素データが足りません（%n バイトしかありません）</numerusform>
        </translation>
    </message>
    <message>
        <source>The header is incomplete</source>
        <translation>ヘッダーが欠けています</translation>
    </message>
    <message>
        <source>The pixel data is missing</source>
        <translation>画素データがありません</translation>
    </message>
    <message>
        <source>The file ends before the first picture</source>
        <translation>最初の絵の前でファイルが終わっています</translation>
    </message>
    <message>
        <source>The file ends within the first picture</source>
        <translation>最初の絵の途中でファイルが終わっています</translation>
    </message>
    <message>
        <source>The end of the image (IEND) is missing</source>
        <translation>画像の終わり（IEND）がありません</translation>
    </message>
    <message>
        <source>The end marker (EOI) is missing</source>
        <translation>終わりの印（EOI）がありません</translation>
    </message>
    <message>
        <source>The file ends within the image data</source>
        <translation>画像データの途中でファイルが終わっています</translation>
    </message>
</context>
<context>
    <name>pp::PictureDecoder</name>
    <message>
        <source>The picture file is too large to load.</source>
        <translation>画像ファイルが大きすぎるため読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>The size of the picture file, in megabytes.</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Could not read the picture file.</source>
        <translation>画像ファイルを読めませんでした。</translation>
    </message>
    <message>
        <source>The picture file is empty (0 bytes).</source>
        <translation>画像ファイルが空です（0 バイト）。</translation>
    </message>
    <message>
        <source>Could not load the file as a BMP, GIF, JPEG or PNG picture.</source>
        <translation>BMP・GIF・JPEG・PNG の画像として読み込めませんでした。</translation>
    </message>
    <message>
        <source>The picture is too large to load.</source>
        <translation>画像が大きすぎるため読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <extracomment>The width and height of the picture, in pixels.</extracomment>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>The picture file is cut short and could not be loaded.</source>
        <translation>画像ファイルが途中で切れているため読み込めませんでした。</translation>
    </message>
    <message>
        <source>The picture is damaged and could not be loaded.</source>
        <translation>画像が壊れているため読み込めませんでした。</translation>
    </message>
    <message>
        <source>The picture file cannot be found.</source>
        <translation>画像ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Could not open the picture file.</source>
        <translation>画像ファイルを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>pp::RecentList</name>
    <message numerus="yes">
        <source>%1 (%n picture(s))</source>
        <extracomment>A recent animation of pictures: %1 is their folder&apos;s name, %n how many there are.</extracomment>
        <translation>
            <numerusform>%1 (%n枚)</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found, so it cannot be opened.</source>
        <translation>「%1」は見つからないため開けません。</translation>
    </message>
</context>
<context>
    <name>pp::SampleDialog</name>
    <message>
        <source>Sample 1: rolling face</source>
        <extracomment>The first built-in animation: a face that rolls along.</extracomment>
        <translation>サンプル１&#x3000;転がる顔</translation>
    </message>
    <message>
        <source>Sample 2: bird</source>
        <extracomment>The second built-in animation: a bird.</extracomment>
        <translation>サンプル２&#x3000;鳥</translation>
    </message>
    <message>
        <source>Sample 3</source>
        <extracomment>The third option, which has no animation behind it.</extracomment>
        <translation>サンプル３</translation>
    </message>
    <message>
        <source>Load a sample</source>
        <extracomment>Also its undo step: Undo: Load a sample.</extracomment>
        <translation>サンプルアニメのロード</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Loads the sample chosen.</extracomment>
        <translation>決定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>やめる</translation>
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
    <name>pp::SystemError</name>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクの空き容量が足りません。</translation>
    </message>
    <message>
        <source>The disk quota is used up.</source>
        <translation>ディスクの使用量の上限に達しました。</translation>
    </message>
    <message>
        <source>Nothing can be written to a read-only disk.</source>
        <translation>読み取り専用のディスクには書き込めません。</translation>
    </message>
    <message>
        <source>You have no permission to write to this folder.</source>
        <translation>このフォルダに書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The file is too large to be written.</source>
        <translation>ファイルが大きすぎて書き込めません。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a sentence of this program&apos;s, %2 the system&apos;s own words for the same error.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>pp::TestPlatform</name>
    <message>
        <source>Could not start the program.</source>
        <translation>プログラムを起動できませんでした。</translation>
    </message>
    <message>
        <source>A failure caused by the test.</source>
        <translation>テストで起こした失敗です。</translation>
    </message>
</context>
<context>
    <name>pp::VideoEncoder</name>
    <message>
        <source>Could not make the video.</source>
        <translation>動画を作れませんでした。</translation>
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
