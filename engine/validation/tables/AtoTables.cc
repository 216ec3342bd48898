/*
 * Gives each of the six reference tables one shared instance: each accessor holds a function-local
 * static, so the table is built and loaded on the first call and the same object is returned
 * afterwards.
 */
#include "engine/validation/tables/AtoTables.h"

namespace tn {

const TF05ValidValuesList& F05Table() {
    // C++ initialises a local static exactly once, even when threads race on the first call.
    static const TF05ValidValuesList table;
    return table;
}

const TF06ValidReturnsList& F06Table() {
    static const TF06ValidReturnsList table;
    return table;
}

const TF08TitleList& F08Table() {
    static const TF08TitleList table;
    return table;
}

const TF09SuffixList& F09Table() {
    static const TF09SuffixList table;
    return table;
}

const TF10GatewaysList& F10Table() {
    static const TF10GatewaysList table;
    return table;
}

const TF11SchedulesList& F11Table() {
    static const TF11SchedulesList table;
    return table;
}

}  // namespace tn
