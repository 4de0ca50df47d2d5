/*
 * Holds the dataset pointer and asks for the dataset's free notification, so the pointer is
 * cleared when that dataset is removed.
 */
#include "platform/ui/DataSource.h"

#include "platform/ui/DataSet.h"

namespace plat {

void TDataSource::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  if (dataSet_ != nullptr) RemoveFreeNotification(dataSet_);
  dataSet_ = dataSet;
  if (dataSet_ != nullptr) FreeNotification(dataSet_);
}

void TDataSource::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  // Without this, the source would keep pointing at a dataset that has been freed.
  if (operation == opRemove && component == dataSet_) dataSet_ = nullptr;
}

}  // namespace plat
