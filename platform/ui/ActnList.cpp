/*
 * Keeps actions, their lists and their linked clients in step. A custom action's setters notify
 * only when a value really changes, and Changed passes the action to each registered client. A
 * contained action adds itself to its list's vector and removes itself from it, and a list frees
 * the actions still in it when it is destroyed.
 */
#include "platform/ui/ActnList.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/ui/ImgList.h"

namespace plat {

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterClient(TActionClient* client) {
  if (std::find(clients_.begin(), clients_.end(), client) == clients_.end()) clients_.push_back(client);
}

void TBasicAction::UnregisterClient(TActionClient* client) { std::erase(clients_, client); }

void TBasicAction::Changed() {
  // A copy: a client may unlink itself while it takes the new values.
  const std::vector<TActionClient*> clients = clients_;
  for (TActionClient* client : clients) client->ActionChanged(*this, false);
}

// Leaving the list here means the list's vector never keeps a pointer to a destroyed action.
TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TActionList* list) {
  if (list == actionList_) return;
  if (actionList_ != nullptr) std::erase(actionList_->actions_, this);
  actionList_ = list;
  if (list != nullptr) list->actions_.push_back(this);
}

int TContainedAction::Index() const {
  if (actionList_ == nullptr) return -1;
  const auto& actions = actionList_->actions_;
  // Found by a linear search of the list's vector, so an action's index shifts when an earlier
  // action leaves the list.
  return static_cast<int>(std::find(actions.begin(), actions.end(), this) - actions.begin());
}

template <class T>
void TCustomAction::Set(T& field, const T& value) {
  // Equal values send nothing, so setting a caption to its current text makes no client refresh.
  if (field == value) return;
  field = value;
  Changed();
}

void TCustomAction::SetCaption(StringView caption) { Set(caption_, String(caption)); }
void TCustomAction::SetChecked(bool checked) { Set(checked_, checked); }
void TCustomAction::SetEnabled(bool enabled) { Set(enabled_, enabled); }
void TCustomAction::SetHint(StringView hint) { Set(hint_, String(hint)); }
void TCustomAction::SetImageIndex(int32_t index) { Set(imageIndex_, index); }
void TCustomAction::SetShortCut(TShortCut shortCut) { Set(shortCut_, shortCut); }
void TCustomAction::SetVisible(bool visible) { Set(visible_, visible); }

bool TCustomAction::Execute() {
  // OnUpdate runs first so that its handler can disable the action; enabled_ is read after it, so
  // an update that calls SetEnabled(false) stops this run and the result is false.
  Update();
  return enabled_ && TContainedAction::Execute();
}

// The loop moves on only because each freed action's destructor calls SetActionList(nullptr),
// which takes it out of actions_.
TActionList::~TActionList() {
  while (!actions_.empty()) FreeComponent(actions_.back());
}

TContainedAction* TActionList::Actions(int index) const {
  if (index < 0 || index >= ActionCount()) throw EComponentError(Format(u"List index out of bounds (%d)", {index}));
  return actions_[static_cast<size_t>(index)];
}

void TActionList::SetImages(TCustomImageList* images) {
  if (images_ != nullptr) RemoveFreeNotification(images_);
  images_ = images;
  FreeNotification(images);
}

bool TActionList::IsShortCut(TShortCut shortCut) {
  // scNone never matches, so actions without a shortcut never run; the search stops at the first
  // custom action with this shortcut, and its Execute result is returned even when it is false.
  if (shortCut == scNone) return false;
  for (TContainedAction* action : actions_) {
    auto* custom = dynamic_cast<TCustomAction*>(action);
    if (custom != nullptr && custom->ShortCut() == shortCut) return custom->HandleShortCut();
  }
  return false;
}

void TActionList::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == images_) images_ = nullptr;
}

void LinkAction(TComponent& self, TActionClient& client, TBasicAction*& link, TBasicAction* action) {
  if (action == link) return;
  if (link != nullptr) {
    link->UnregisterClient(&client);
    self.RemoveFreeNotification(link);
  }
  link = action;
  if (action == nullptr) return;
  action->RegisterClient(&client);
  self.FreeNotification(action);
  // Passing true lets the client keep any value it has already changed from its default.
  client.ActionChanged(*action, true);
}

}  // namespace plat
