<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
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
</TS>
