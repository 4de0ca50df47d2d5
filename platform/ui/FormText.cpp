/*
 * Writes a form as indented text. FormToText writes the form's line with its caption and bounds,
 * then walks the visible controls depth first. Each control fills a TControlDescription through
 * Describe, whose attributes go on the control's line after its class and name, and whose lines go
 * one level deeper. An invisible control is left out together with everything inside it. QuoteText
 * escapes every text.
 */
#include "platform/ui/FormText.h"

#include <vector>

#include "platform/core/Format.h"
#include "platform/core/SysUtils.h"
#include "platform/ui/Form.h"

namespace plat {

namespace {

// One level of indentation is two blanks.
constexpr StringView Indent = u"  ";

// Named control characters get their own escape. Any other character below 0x20 becomes \x and two
// hex digits, so 0x07 becomes \x07. Characters from 0x20 up, including non-ASCII ones, are kept as
// they are.
String Escaped(char16_t ch) {
  switch (ch) {
    case u'"': return u"\\\"";
    case u'\\': return u"\\\\";
    case u'\r': return u"\\r";
    case u'\n': return u"\\n";
    case u'\t': return u"\\t";
    default: return ch < 0x20 ? u"\\x" + IntToHex(int32_t{ch}, 2) : String(1, ch);
  }
}

// Creation order, with the windowed controls in their tab order.
std::vector<TControl*> OrderedChildren(const TWinControl& parent) {
  // Each windowed child's slot takes the next entry of the tab list, while other controls keep
  // their places. For example, Label, EditB, EditA with the tab order EditA, EditB gives Label,
  // EditA, EditB. The tab list must hold at least as many entries as there are windowed children.
  std::vector<TControl*> ordered;
  const std::vector<TWinControl*>& tabList = parent.TabList();
  size_t nextInTabOrder = 0;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    ordered.push_back(dynamic_cast<TWinControl*>(child) != nullptr ? tabList[nextInTabOrder++] : child);
  }
  return ordered;
}

// Attributes follow the head on one line, each after a blank. Each extra line sits one level
// deeper than the control.
void WriteLine(String& text, int depth, const String& head, const TControlDescription& description) {
  text += Indentation(depth) + head;
  for (const String& attribute : description.Attributes()) text += u" " + attribute;
  text += u"\n";
  for (const String& line : description.Lines()) text += Indentation(depth + 1) + line + u"\n";
}

// An unnamed control is written with its class name alone.
String Head(const TControl& control) {
  return control.Name().empty() ? control.ClassName() : control.ClassName() + u" " + control.Name();
}

// A windowed child's children follow its line at the next depth.
void WriteChildren(String& text, const TWinControl& parent, int depth) {
  for (TControl* child : OrderedChildren(parent)) {
    if (!child->Visible()) continue;
    TControlDescription description;
    child->Describe(description);
    WriteLine(text, depth, Head(*child), description);
    if (const auto* windowed = dynamic_cast<const TWinControl*>(child)) WriteChildren(text, *windowed, depth + 1);
  }
}

}  // namespace

void TControlDescription::AddCaption(StringView caption) { attributes_.push_back(QuoteText(caption)); }

void TControlDescription::AddFlag(StringView flag) { attributes_.emplace_back(flag); }

void TControlDescription::AddText(StringView name, StringView value) {
  attributes_.push_back(String(name) + u"=" + QuoteText(value));
}

void TControlDescription::AddNumber(StringView name, int64_t value) {
  attributes_.push_back(String(name) + u"=" + IntToStr(value));
}

void TControlDescription::AddLine(StringView line) { lines_.emplace_back(line); }

// A depth of zero or less gives an empty string.
String Indentation(int depth) {
  String text;
  for (int i = 0; i < depth; ++i) text += Indent;
  return text;
}

// Bold is reported only when the drawn font adds it to the control's own font; a drawn font that
// drops bold is not mentioned. The colour is printed as six hex digits, so a drawn colour of
// 0x0000FF gives " color=0000ff".
String DrawnFont(const TFont& drawn, const TFont& own) {
  String text;
  if ((drawn.Style & fsBold) != 0 && (own.Style & fsBold) == 0) text += u" bold";
  if (drawn.Color != own.Color) text += Format(u" color=%.6x", {static_cast<unsigned>(drawn.Color)});
  return text;
}

String QuoteText(StringView text) {
  String quoted = u"\"";
  for (char16_t ch : text) quoted += Escaped(ch);
  return quoted + u"\"";
}

// For example, the form's head comes out as TfrmExample frmExample "Caption" 100,50 400x300. The
// form's own attributes follow, and its children start at depth 1.
String FormToText(const TCustomForm& form) {
  TControlDescription description;
  form.Describe(description);
  const String head = Head(form) + u" " + QuoteText(form.Caption()) + u" " + IntToStr(form.Left()) + u"," +
                      IntToStr(form.Top()) + u" " + IntToStr(form.Width()) + u"x" + IntToStr(form.Height());
  String text;
  WriteLine(text, 0, head, description);
  WriteChildren(text, form, 1);
  return text;
}

}  // namespace plat
