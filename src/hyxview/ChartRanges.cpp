#include "ChartRanges.h"

namespace chartrange {

Box Points(int count) { return {{1, static_cast<double>(count), true}, 1}; }

// The dry-bulb limit of the point entry above it.
Box ReheatSupply(double coilOutMin) { return {{coilOutMin, kSupplyTemp.range.hi}, 2}; }

}  // namespace chartrange
