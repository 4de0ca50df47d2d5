// The in-memory dataset: its records live in memory while it is open and are
// dropped when it closes.
#pragma once

#include <vector>

#include "platform/ui/DataSet.h"

namespace plat {

class TMemDataSet : public TDataSet {
public:
  using TDataSet::TDataSet;

protected:
  void InternalOpen() override { records_.clear(); }
  void InternalClose() override { records_.clear(); }
  int InternalRecordCount() const override { return static_cast<int>(records_.size()); }
  const std::vector<Variant>& InternalRecord(int index) const override {
    return records_[static_cast<size_t>(index)];
  }
  void InternalAppendRecord(std::vector<Variant> record) override { records_.push_back(std::move(record)); }
  void InternalSetRecord(int index, std::vector<Variant> record) override {
    records_[static_cast<size_t>(index)] = std::move(record);
  }
  void InternalDeleteRecord(int index) override { records_.erase(records_.begin() + index); }

private:
  std::vector<std::vector<Variant>> records_;
};

}  // namespace plat
