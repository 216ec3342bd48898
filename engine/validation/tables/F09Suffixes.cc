// The F09 table: the suffix codes of individual names, with their meanings.
#include <array>

#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

constexpr std::array<TTableRow, 13> kRows = {{
    {"ESQ", "Esquire"},
    {"II", "The Second"},
    {"III", "The Third"},
    {"IV", "The Fourth"},
    {"JNR", "Junior"},
    {"JP", "Justice of the Peace"},
    {"MHA", "Member House of Assembly"},
    {"MHR", "Member House of Representatives"},
    {"MLA", "Member Legislative Assembly"},
    {"MLC", "Member Legislative Council"},
    {"MP", "Member of Parliament"},
    {"QC", "Queens Council"},
    {"SNR", "Senior"},
}};

}  // namespace

void TF09SuffixList::LoadItems() {
    Clear();
    for (const TTableRow& row : kRows) NewItem(row.Key, row.ValueSpec);
}

}  // namespace tn
