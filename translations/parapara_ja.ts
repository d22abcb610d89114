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
    <name>pp::AnimationKeeper</name>
    <message>
        <source>アニメを残しておくフォルダに書き込めません。このまま使えますが、終了すると今のアニメは残りません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>お知らせ</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>前回は途中で終わりました。「拡張機能」→「前回のアニメを開く」で続きを開けます。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>前回のアニメはありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>前回のアニメのファイルが読めないため開けません。別の名前で残しました。</source>
        <translation type="unfinished" />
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
        <source>描いた絵</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>描いた絵をファイルに書き込めませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>絵が大きすぎるため描けません（縦横%1ピクセルまで）。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>このコマには絵がありません。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>pp::DrawingStep</name>
    <message>
        <source>メモリが足りません。</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>pp::ExportFormats</name>
    <message>
        <source>GIFアニメ (*.gif)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WebPアニメ (*.webp)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MP4動画 (*.mp4)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WebM動画 (*.webm)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>APNGアニメ (*.png)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>pp::GifEncoder</name>
    <message>
        <source>色を数えられませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>色を選べませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>色を割り当てられませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GIF ファイルを作れませんでした。</source>
        <translation type="unfinished" />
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
        <source>元に戻す：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>やり直し：%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished" />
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
        <source>絵を書き込めませんでした。</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ほか %1 個</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>見つからないファイルがあります。そのコマは空のまま開きました。</source>
        <translation type="unfinished" />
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
    <name>pp::RecentList</name>
    <message>
        <source>%1 (%2枚)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>「%1」は見つからないため開けません。</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>