// The six ATO reference tables, fixed data compiled into the engine, and their shared
// instances.
//
// Key rules (of TItemDetailList): IsValid compares keys exactly, IndexOf and ValuesOf without
// regard to ASCII letter case. Each table's constructor loads its full table.
#pragma once

#include <span>

#include "engine/validation/tables/ItemDetailList.h"

namespace tn {

// Valid values of coded fields, keyed by ELS tag (V35 through IsValid; the code choice lists
// through ValuesOf). Keys whose values have not been entered yet are left out: no value is
// valid for them and IndexOf/ValuesOf do not find them.
class TF05ValidValuesList final : public TItemDetailList {
  public:
    TF05ValidValuesList() { TF05ValidValuesList::LoadItems(); }
    void LoadItems() override;
};

// Form types (return types) and the years or version identifiers they may be lodged for
// (V145: IsValid(form type, year)).
class TF06ValidReturnsList final : public TItemDetailList {
  public:
    TF06ValidReturnsList() { TF06ValidReturnsList::LoadItems(); }
    void LoadItems() override;
};

// Title codes of individual names with their meanings (V1215: a title is valid when IndexOf
// finds it). Meanings not yet entered are empty.
class TF08TitleList final : public TItemDetailList {
  public:
    TF08TitleList() { TF08TitleList::LoadItems(); }
    void LoadItems() override;
};

// Suffix codes of individual names with their meanings (V1216: IndexOf).
class TF09SuffixList final : public TItemDetailList {
  public:
    TF09SuffixList() { TF09SuffixList::LoadItems(); }
    void LoadItems() override;
};

// Lodgment gateways keyed by city ("BRISBANE", "MELBOURNE", "SYDNEY", "WAYMOUTH") with their
// valid codes (gateway rule: IsValid(city, code)).
class TF10GatewaysList final : public TItemDetailList {
  public:
    TF10GatewaysList() { TF10GatewaysList::LoadItems(); }
    void LoadItems() override;
};

// Schedules each return type may carry (schedule rule: IsValid(return type, schedule name)).
class TF11SchedulesList final : public TItemDetailList {
  public:
    TF11SchedulesList() { TF11SchedulesList::LoadItems(); }
    void LoadItems() override;
};

// Process-wide instances, built once on first use (thread-safe) and never changed: use these
// rather than building a table per check.
const TF05ValidValuesList& F05Table();
const TF06ValidReturnsList& F06Table();
const TF08TitleList& F08Table();
const TF09SuffixList& F09Table();
const TF10GatewaysList& F10Table();
const TF11SchedulesList& F11Table();

// Every row of the F05 table in table order, including the keys whose values have not been
// entered yet (null ValueSpec).
std::span<const TTableRow> F05Rows();

}  // namespace tn
