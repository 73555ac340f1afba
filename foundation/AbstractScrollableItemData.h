#pragma once
// The data of one row of a presenter-driven list (IQ ranks, shop rows). No fields of its own.
class AbstractScrollableItemData {
 public:
  virtual ~AbstractScrollableItemData() = default;
};
