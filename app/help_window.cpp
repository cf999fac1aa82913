/*
 * Puts together the help page as one HTML string and shows it in a dialog. Fixed prose is joined
 * with lists generated from the romaja units, the keymaps and the term pairs, so a changed table
 * shows up without an edit here. The typing examples inside the prose are plain text and have to
 * be kept in step by hand. The dialog builds the page once, in its constructor.
 */
#include "app/help_window.h"

#include <QVBoxLayout>

#include "hangul/jamo.h"
#include "hangul/keymap.h"
#include "hangul/romaja.h"
#include "hangul/terms.h"
#include "ui/session/keyboard_modes.h"

namespace mestul {

namespace {

// The length is passed along because a string_view need not end in a null. Escaping turns a < in a
// table entry into &lt;, so it is shown and not read as a tag.
QString Html(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
}
// The count of 1 matters: c is a single code point, not a terminated string.
QString Jamo(char32_t c) { return QString::fromUcs4(&c, 1); }
// Escaped before it goes into the code tag, since a layout may use a symbol such as < or & as a
// key.
QString Key(char key) { return QStringLiteral("<code>%1</code>").arg(QString(QChar::fromLatin1(key)).toHtmlEscaped()); }

// "ㄱ k　ㄲ g　…": each jamo with the keys that type it in the map.
QString KeyList(const std::vector<KeyJamo>& keys) {
  // Collecting the items first lets join put the separator only between them; an empty map gives
  // an empty string.
  QStringList items;
  for (const KeyJamo& k : keys) items << Jamo(k.jamo) + QStringLiteral(" ") + Key(k.key);
  return items.join(QStringLiteral("　"));
}

// Here one jamo takes a run of keys, so the whole run goes through Html, where KeyList formats a
// single key.
QString SequenceList(const std::vector<KeySequence>& sequences) {
  QStringList items;
  for (const KeySequence& s : sequences)
    items << Jamo(s.jamo) + QStringLiteral(" <code>") + Html(s.keys) + QStringLiteral("</code>");
  return items.join(QStringLiteral("　"));
}

QString UnitList(std::span<const RomajaUnit> units) {
  QStringList items;
  for (const RomajaUnit& u : units) items << Jamo(u.jamo) + QStringLiteral(" <code>") + Html(u.letters) + "</code>";
  return items.join(QStringLiteral("　"));
}

// The how text is inserted as HTML without escaping, which lets callers put code tags in it; a
// literal < there must be written as &lt;.
QString KeyLayout(KeyboardMode mode, const QString& shortcut, const QString& how) {
  const Keymap map = KeymapOf(mode);
  QString html = QStringLiteral("<h3>%1（%2）</h3><p>%3</p>").arg(ModeCaption(mode), shortcut, how);
  html += QStringLiteral("<p>子音：") + KeyList(map.consonants) + QStringLiteral("</p>");
  html += QStringLiteral("<p>母音：") + KeyList(map.vowels) + QStringLiteral("</p>");
  // A layout without key sequences gets no paragraph, rather than a caption with nothing after it.
  if (!map.sequences.empty())
    html += QStringLiteral("<p>続けて打つ母音：") + SequenceList(map.sequences) + QStringLiteral("</p>");
  return html;
}

}  // namespace

QString HelpHtml() {
  QString html = QStringLiteral(
      "<h2>MESTULの使い方</h2>"
      "<p>Homeの作業(J)で仕事を選びます。どの窓でも入力方式(K)でハングルの打ち方を選べます"
      "（F12でキー配列を窓の横に表示）。</p>"
      "<h2>窓</h2>"
      "<p><b>活用表（Ctrl+C）</b>：原形（먹다 など）を打ってEnter、品詞を答えると、"
      "現在終止形・連体形・仮定形・過去終止形を活用の種類の印とともに表示します。"
      "F6（表示 → 全活用表）で해요体・尊敬形・接続形など教科書の形すべてを発音とともに見られます。</p>"
      "<p><b>練習問題（Ctrl+E）</b>：原形と形の種類が出題されます。答えを打ってEnter。"
      "10問ごとに結果と間違えた形の作り方を表示し、学習者の記録に残します。</p>"
      "<p><b>語形分析（Ctrl+A）</b>：終止形・連体形・仮定形の分析か、すべての語尾の分析を選び、"
      "活用した形を打つと、原形と形の名前（「돕다 &lt;ㅂ変則&gt; の해요体現在」など）と発音を表示します。</p>"
      "<p>表示(V) → 用語：教科書の用語（既定）と従来の用語を切り替えます。"
      "表示(V) → 拡大：すべての窓を2倍の大きさで表示します。どちらの選択も次回まで保たれます。</p>"
      "<h2>ハングルの打ち方</h2>"
      "<p>Backspaceで一字戻り、Enterで窓に渡します。Ctrl+Vでクリップボードのハングルも入ります。</p>");
  // This section is written out instead of using KeyLayout because romaja is read as groups of
  // letters, not one key per jamo. Its units come in three lists, for initials, vowels and finals.
  // Only the caption is filled in, through %1.
  html += QStringLiteral(
              "<h3>%1（Ctrl+Y）</h3>"
              "<p>韓国語のローマ字表記（文化観光部式）で、発音どおりに打ちます："
              "<code>annyeonghaseyo</code> → 안녕하세요。子音のない母音には ㅇ が付きます。"
              "母音の間の子音は次の音節の頭になり（<code>hangugeo</code> → 한구거）、"
              "綴りが違うところは <code>-</code> か <code>'</code> で区切ります"
              "（<code>han-gug-eo</code> → 한국어、<code>meog-eoss-seub-ni-da</code> → 먹었습니다）。</p>")
              .arg(ModeCaption(KeyboardMode::Romaja));
  html += QStringLiteral("<p>音節の頭：") + UnitList(RomajaInitials()) + QStringLiteral("</p>");
  html += QStringLiteral("<p>母音：") + UnitList(RomajaVowels()) + QStringLiteral("</p>");
  html += QStringLiteral("<p>終声：") + UnitList(RomajaFinals()) + QStringLiteral("</p>");
  html += KeyLayout(KeyboardMode::Roman, QStringLiteral("Ctrl+R"),
                    QStringLiteral("一つのキーが一つの字母です。音節はいつも子音で始まり、"
                                   "子音のない音節は ㅇ（<code>f</code>）から打ちます："
                                   "살다 <code>salda</code>、안녕하세요 <code>fannyrfhasrifyo</code>。"));
  html += KeyLayout(KeyboardMode::KOA2, QStringLiteral("Ctrl+H"),
                    QStringLiteral("韓国のキーボードの並びで、濃音などを記号のキーで打ちます。"
                                   "子音のない音節は ㅇ（<code>d</code>）から："
                                   "안녕하세요 <code>dkssudgktpdy</code>。"));
  html += KeyLayout(KeyboardMode::Korean, QStringLiteral("Ctrl+K"),
                    QStringLiteral("韓国のキーボードそのままの並びです。濃音と ㅒ ㅖ はShiftで打ちます。"));
  html += QStringLiteral(
      "<h2>用語</h2><p>教科書の用語で表示するとき、従来の用語は次のように示されます。</p>"
      "<table border=\"1\" cellpadding=\"3\" cellspacing=\"0\">"
      "<tr><th>従来の用語</th><th>教科書の用語</th><th>意味</th></tr>");
  for (const TermPair& term : TermPairs()) {
    if (term.Meaning.empty()) continue;  // another spelling of a row shown already
    // All three values go into one arg call, which replaces the markers together; with chained
    // calls, a %2 inside an inserted term would be taken for a marker.
    html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                .arg(Html(term.Traditional), Html(term.Textbook), Html(term.Meaning));
  }
  html += QStringLiteral("</table>");
  return html;
}

// Both widgets have the dialog as parent, so Qt deletes them with it and the raw pointers own
// nothing.
HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent), text_(new QTextBrowser(this)), close_(new QPushButton(this)) {
  setObjectName(QStringLiteral("Help"));
  setWindowTitle(QStringLiteral("ヘルプ"));
  text_->setObjectName(QStringLiteral("HelpText"));
  text_->setHtml(HelpHtml());
  // An activated link would only be signalled, so the help text cannot be replaced by another
  // page.
  text_->setOpenLinks(false);
  close_->setObjectName(QStringLiteral("HelpClose"));
  close_->setText(QStringLiteral("閉じる(&C)"));
  // accept() hides the dialog without deleting it, so HomeWindow can keep its pointer and show the
  // same dialog again.
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(close_, 0, Qt::AlignRight);
  resize(640, 560);
  text_->setFocus();
}

}  // namespace mestul
