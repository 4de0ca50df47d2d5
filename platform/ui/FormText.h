// Any form written out as text: its caption and bounds, then every visible
// control, indented under its parent, with its kind, name, caption or value
// and state. Tests and the simulated host print windows this way.
//
//   TfrmExample frmExample "Caption" 100,50 400x300
//     TLabel Label1 "&Name:" focus=Edit1
//     TEdit Edit1 text="abc" read-only
//     TCheckBox CheckBox1 "Active" checked
//     TButton Button1 "OK" default modal=1
//
// Texts are written in double quotes with \" \\ \r \n \t and \xNN escapes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/String.h"
#include "platform/win/Font.h"

namespace plat {

class TCustomForm;

// What a control says about itself on its line and on the lines below it.
class TControlDescription {
public:
  // A caption in quotes right after the name.
  void AddCaption(StringView caption);
  // A bare word such as "checked" or "disabled".
  void AddFlag(StringView flag);
  // name="text" and name=number.
  void AddText(StringView name, StringView value);
  void AddNumber(StringView name, int64_t value);
  // A line of its own (an item, a node, a column), indented under the control.
  void AddLine(StringView line);

  const std::vector<String>& Attributes() const { return attributes_; }
  const std::vector<String>& Lines() const { return lines_; }

private:
  std::vector<String> attributes_;
  std::vector<String> lines_;
};

// A text in double quotes with the escapes above.
String QuoteText(StringView text);
// Two blanks per level, as lines are indented under their parent.
String Indentation(int depth);
// How the font an item was drawn in differs from its control's own, as the
// item's line ends: " bold" and " color=bbggrr".
String DrawnFont(const TFont& drawn, const TFont& own);

String FormToText(const TCustomForm& form);

}  // namespace plat
