// The F11 table: the schedules each return type may carry. A return type that is not a key
// (such as DJ) may carry none.
#include <array>

#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

constexpr std::array<TTableRow, 17> kRows = {{
    {"AI", "B,P,A,T,C,W,PS,BJ,FS"},
    {"CP", "L,Z"},
    {"CR", "A"},
    {"EB", "A"},
    {"EC", "A,O,Y,BL,BS,BK,PS,BP,BN,BX,BT,BC,BZ"},
    {"EF", "A,O,X,Y,BL,BK,BP,PS,BC"},
    {"EI", "B,W,P,A,T,BJ,BK,BL,FE,FB,FC,FD,FQ,PS,FS"},
    {"EP", "O,A,Y,BL,BS,BR,PS"},
    {"ES", "R"},
    {"ET", "O,A,T,X,Y,BG,BL,BS,BR,BK,PS,BP"},
    {"EX", "BN"},
    {"FX", "FS"},
    {"SC", "A"},
    {"SI", "B,P,A,BK,BL,FE,FB,FC,FD,FQ,PS,FS"},
    {"SR", "D"},
    {"SS", "FS"},
    {"TR", "BH"},
}};

}  // namespace

void TF11SchedulesList::LoadItems() {
    Clear();
    for (const TTableRow& row : kRows) NewItem(row.Key, row.ValueSpec);
}

}  // namespace tn
