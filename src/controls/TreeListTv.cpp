/*
 * Adds clipboard copying and a separator warning on top of the platform's tree list.
 */
#include "src/controls/TreeListTv.h"

#include <vector>

#include "platform/core/FormatSettings.h"
#include "platform/ui/HintAction.h"
#include "src/controls/ClipbrdTv.h"

namespace plg {

namespace {

constexpr char16_t NoBreakSpace = u'\u00A0';

void UkazHintOddelovace() {
  plat::THintAction action(nullptr);
  action.SetHint(u"Jako oddělovač tisíců máte nastavenou nedělitelnu mezeru !");
  plat::ApplicationExecuteAction(action);
}

}  // namespace

void TTreeListTv::CopyToClipboard(bool selectedOnly) {
  std::vector<plat::TTreeListNode*> nodes;
  if (!selectedOnly) {
    // Walks every node through GetNext, in that order.
    for (plat::TTreeListNode* node = GetFirstNode(); node != nullptr; node = node->GetNext()) nodes.push_back(node);
    SetClipboardText(NodesToText(nodes));
    return;
  }
  nodes = SelectedNodes();
  if (!nodes.empty()) {
    SetClipboardText(NodesToText(nodes));
    return;
  }
  const plat::TTreeListColumn* column = FocusedColumn();
  // With nothing selected, only the focused cell's text is copied, and nothing at all if there is
  // no focused node or column.
  if (FocusedNode() != nullptr && column != nullptr) SetClipboardText(FocusedNode()->Texts(column->Index()));
}

bool TTreeListTv::IncSearchStep(plat::StringView text) {
  // The condition is computed before the search step and the warning is shown afterwards, whether
  // or not the search found anything.
  const bool varovat = plat::FormatSettings().ThousandSeparator == NoBreakSpace && !text.empty() && text.back() == u' ';
  const bool nalezeno = plat::TTreeList::IncSearchStep(text);
  if (varovat) UkazHintOddelovace();
  return nalezeno;
}

}  // namespace plg
