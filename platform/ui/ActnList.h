// Actions: commands with a caption, category, shortcut, enabled, visible and
// checked state, an execute handler and an update handler, kept in action
// lists. Controls and menu items linked to an action take their caption and
// state from it and run it when clicked.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Component.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/ShortCut.h"

namespace plat {

class TBasicAction;
class TCustomImageList;

// What a control or menu item does when its action changes.
class TActionClient {
public:
  // `checkDefaults` is set when the link is made: the client then takes only
  // the values it still has at their defaults.
  virtual void ActionChanged(TBasicAction& action, bool checkDefaults) = 0;

protected:
  ~TActionClient() = default;
};

class TBasicAction;

// Links a control or menu item (`client`, also the component `self`) to an
// action held in `link`: the old link is dropped, and the client takes the new
// action's values where it still has its defaults.
void LinkAction(TComponent& self, TActionClient& client, TBasicAction*& link, TBasicAction* action);

class TBasicAction : public TComponent {
public:
  using TComponent::TComponent;

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

  // Runs OnExecute; false when it is not assigned.
  virtual bool Execute();
  // Runs OnUpdate; false when it is not assigned.
  virtual bool Update();

  void RegisterClient(TActionClient* client);
  void UnregisterClient(TActionClient* client);

protected:
  // Every linked client takes the action's new values.
  void Changed();

private:
  std::vector<TActionClient*> clients_;
};

class TActionList;

class TContainedAction : public TBasicAction {
public:
  using TBasicAction::TBasicAction;
  ~TContainedAction() override;

  TActionList* ActionList() const { return actionList_; }
  void SetActionList(TActionList* list);
  const String& Category() const { return category_; }
  void SetCategory(StringView category) { category_ = String(category); }
  int Index() const;

private:
  friend class TActionList;
  TActionList* actionList_ = nullptr;
  String category_;
};

class TCustomAction : public TContainedAction {
public:
  using TContainedAction::TContainedAction;

  const String& Caption() const { return caption_; }
  void SetCaption(StringView caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const String& Hint() const { return hint_; }
  void SetHint(StringView hint);
  int32_t ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int32_t index);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Updates the action first; a disabled action does not run.
  bool Execute() override;
  // What the action's shortcut does: Execute.
  bool HandleShortCut() { return Execute(); }

private:
  template <class T>
  void Set(T& field, const T& value);

  String caption_;
  bool checked_ = false;
  bool enabled_ = true;
  String hint_;
  int32_t imageIndex_ = -1;
  TShortCut shortCut_ = scNone;
  bool visible_ = true;
};

class TAction : public TCustomAction {
public:
  using TCustomAction::TCustomAction;
};

class TActionList : public TComponent {
public:
  using TComponent::TComponent;
  // Frees its actions, as the platform's action lists do.
  ~TActionList() override;

  int ActionCount() const { return static_cast<int>(actions_.size()); }
  TContainedAction* Actions(int index) const;
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);

  // Runs the first action with this shortcut; true when it ran.
  bool IsShortCut(TShortCut shortCut);

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  friend class TContainedAction;
  std::vector<TContainedAction*> actions_;
  TCustomImageList* images_ = nullptr;
};

}  // namespace plat
