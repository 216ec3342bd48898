// The F10 table: the lodgment gateways, keyed by gateway city, with the codes valid for each.
#include <array>

#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

constexpr std::array<TTableRow, 4> kRows = {{
    {"BRISBANE", "BRI,CHM,TOW,UMG"},
    {"MELBOURNE", "ALB,BXH,CLT,DAN,GEL,HOB,MEL,MPO"},
    {"SYDNEY", "BAN,CAN,CHA,HUR,NEW,PAR,PNR,SYD,WOL"},
    {"WAYMOUTH", "NOR, WAY"},
}};

}  // namespace

void TF10GatewaysList::LoadItems() {
    Clear();
    for (const TTableRow& row : kRows) NewItem(row.Key, row.ValueSpec);
}

}  // namespace tn
