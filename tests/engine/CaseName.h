#pragma once
// Names each row of a parameterized test after its `name` field.

#include <gtest/gtest.h>

#include <string>

struct CaseName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};
