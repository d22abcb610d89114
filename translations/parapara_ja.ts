<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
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
        <source>切り取り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆順</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長くする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短くする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵を挿入…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵を挿入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像 (*.bmp *.gif *.jpg *.jpeg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵の挿入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移動</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::AnimationKeeper</name>
    <message>
        <source>アニメを残しておくフォルダに書き込めません。このまま使えますが、終了すると今のアニメは残りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回は途中で終わりました。「拡張機能」→「前回のアニメを開く」で続きを開けます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回のアニメはありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回のアニメのファイルが読めないため開けません。別の名前で残しました。</source>
        <translation type="unfinished"></translation>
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
    <name>pp::DrawingController</name>
    <message>
        <source>描く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵を描く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>この絵をもとに新しい絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>えんぴつ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消しゴム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>塗りつぶし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>細い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ふつう</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色を選ぶ…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵をぜんぶ消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかのソフトで描く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お絵描き道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だいだい</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>緑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>茶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前のコマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次のコマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お絵描きソフトが見つかりませんでした。mtpaint か kolourpaint をインストールしてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次のソフトを探しました: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::DrawingSession</name>
    <message>
        <source>描いた絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>描いた絵をファイルに書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>絵が大きすぎるため描けません（縦横%1ピクセルまで）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このコマには絵がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メモリが足りません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::DrawingStep</name>
    <message>
        <source>メモリが足りません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::ExportFormats</name>
    <message>
        <source>GIFアニメ (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebPアニメ (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4動画 (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebM動画 (*.webm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APNGアニメ (*.png)</source>
        <translation type="unfinished"></translation>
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
        <source>色を数えられませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色を選べませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色を割り当てられませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF ファイルを作れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::History</name>
    <message>
        <source>元に戻す：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished"></translation>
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
        <source>前回のアニメのファイルが読めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>途中で切れています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が長すぎます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前が UTF-8 ではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前に制御文字があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知らない種類のコマがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマの長さが範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマのファイル名が正しくありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>このプログラムのファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい版のプログラムのファイルです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版が正しくありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>余分なデータがあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>壊れています。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマの数が範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数が範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマの数が合いません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::KeptFile</name>
    <message>
        <source>絵を書き込めませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほか %1 個</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見つからないファイルがあります。そのコマは空のまま開きました。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::LocalPlatform</name>
    <message>
        <source>フォルダを作れませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルがすでにあります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの名前を変えられませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを削除できませんでした。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルが大きすぎます。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pp::MainWindow</name>
    <message>
        <source>ぽてりこアニメーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストップ！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アニメセルのロード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>はじめから</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>つづきから</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サンプルアニメのロード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セル枚数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5枚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10枚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３０枚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>５０枚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自分で決める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマ間隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1秒間に１コマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１秒間に５コマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１秒間に１０コマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１秒間に２４コマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ループさせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡張機能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自作セルの登録と読み出し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンバート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コンバートファイルのロード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIFアニメ・動画で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前回のアニメを開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近のアニメ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>セル一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3倍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦横比を保つ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ライトテーブル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お知らせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>履歴を消す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation type="unfinished"></translation>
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
    <name>pp::RecentList</name>
    <message>
        <source>%1 (%2枚)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「%1」は見つからないため開けません。</source>
        <translation type="unfinished"></translation>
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
</TS>
