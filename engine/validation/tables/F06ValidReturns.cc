// The F06 table: the form types (return types) the ATO accepts, each with the years (or, for
// some types, the version identifiers) it may be lodged for.
#include <array>

#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

constexpr std::array<TTableRow, 31> kRows = {{
    {"AI", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"CP", "01"},
    {"CR", "2006,2007"},
    {"CU", "2004,2005,2006,2007,2008"},
    {"DI", "2004,2005,2006,2007,2008"},
    {"DJ", "2004,2005,2006,2007,2008"},
    {"EB", "2002,2003,2004,2005,2006,2007,2008"},
    {"EC", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EF", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EI", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EM", "2006,2007,2008"},
    {"EP", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"ER", "01"},
    {"ES", "06"},
    {"ET", "1998,1999,2000,2001,2002,2003,2004,2005,2006,2007,2008"},
    {"EX", "01"},
    {"FX", "2002,2003,2004,2005,2006,2007,2008"},
    {"GA", "04"},
    {"GB", "04"},
    {"GI", "02"},
    {"GR", "03"},
    {"MC", "2008"},
    {"MS", "2008"},
    {"RR", "03"},
    {"SI", "2008"},
    {"SP", "04"},
    {"SR", "04"},
    {"SS", "2008"},
    {"TR", "08"},
    {"XX", "2005,2006,2007,2008"},
    {"YY", "2005,2006,2007,2008"},
}};

}  // namespace

void TF06ValidReturnsList::LoadItems() {
    Clear();
    for (const TTableRow& row : kRows) NewItem(row.Key, row.ValueSpec);
}

}  // namespace tn
