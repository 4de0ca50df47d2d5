// The link between data-aware controls and a dataset. The data source lets go
// of a dataset that is freed before it.
#pragma once

#include "platform/ui/Component.h"

namespace plat {

class TDataSet;

class TDataSource : public TComponent {
public:
  using TComponent::TComponent;

  TDataSet* DataSet() const { return dataSet_; }
  void SetDataSet(TDataSet* dataSet);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Typing into a bound control puts the dataset into edit state.
  bool AutoEdit() const { return autoEdit_; }
  void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  TDataSet* dataSet_ = nullptr;
  bool enabled_ = true;
  bool autoEdit_ = true;
};

}  // namespace plat
