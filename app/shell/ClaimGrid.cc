/*
 * Stores the claim lines in cells_, one entry per grid row below the header, so every row access
 * first checks 1 <= row < RowCount and then subtracts one. The row count starts at 21,
 * SetCategories can only grow it, Load resets it, and DeleteLine leaves it unchanged. Categories
 * are held as texts in the cells and as codes in the stored list, converted through the choices'
 * TextOf and CodeOf functions.
 */
#include "app/shell/ClaimGrid.h"

#include <algorithm>

namespace tn {
namespace {

// A static empty string, so Cell can return a reference even for cells that have no storage.
const std::string kEmpty;

}  // namespace

TClaimGridModel::TClaimGridModel() {
    Resize(kMinRowCount);
}

int TClaimGridModel::MinRowCount() const {
    // For example, 25 choices give max(21, 26) = 26 rows.
    return std::max(kMinRowCount, static_cast<int>(choices_.Texts.size()) + 1);
}

void TClaimGridModel::Resize(int rowCount) {
    // The count includes the header, which has no entry, so cells_ holds rowCount - 1 lines.
    cells_.resize(static_cast<std::size_t>(rowCount - 1));
}

void TClaimGridModel::SetCategories(TCategoryChoices choices) {
    choices_ = std::move(choices);
    // Only grows the grid; fewer choices never remove rows.
    if (RowCount() < MinRowCount()) Resize(MinRowCount());
}

const std::string& TClaimGridModel::Cell(int row, int column) const {
    if (row < 1 || row >= RowCount()) return kEmpty;
    const TLine& line = cells_[static_cast<std::size_t>(row - 1)];
    if (column == kColumnCategory) return line.Category;
    if (column == kColumnQuantity) return line.Quantity;
    return kEmpty;
}

void TClaimGridModel::SetCell(int row, int column, const std::string& text) {
    if (row < 1 || row >= RowCount()) return;
    TLine& line = cells_[static_cast<std::size_t>(row - 1)];
    if (column == kColumnCategory) line.Category = text;
    if (column == kColumnQuantity) line.Quantity = text;
}

bool TClaimGridModel::CanEditCell(int row, int column) const {
    if (row < 1 || row >= RowCount() || column < 0 || column >= kColumnCount) return false;
    if (row == 1) return true;
    // Index row - 2 is the line shown just above this row.
    return !cells_[static_cast<std::size_t>(row - 2)].Empty();
}

void TClaimGridModel::DeleteLine(int row) {
    if (row < 1 || row >= RowCount()) return;
    cells_.erase(cells_.begin() + (row - 1));
    cells_.emplace_back();
}

void TClaimGridModel::Load(const std::vector<std::string>& pairs) {
    // Rounds up, so 5 entries give 3 lines, the last of them with no quantity.
    const std::size_t lines = (pairs.size() + 1) / 2;
    int rows = MinRowCount();
    // With 25 lines and a minimum of 21 rows, the grid gets 27 rows: the header, the 25 lines and
    // one empty row.
    if (static_cast<int>(lines) > rows - 1) rows = static_cast<int>(lines) + 2;
    cells_.assign(static_cast<std::size_t>(rows - 1), TLine{});
    for (std::size_t k = 0; k < lines; ++k) {
        const std::string& code = pairs[2 * k];
        cells_[k].Category = choices_.TextOf ? choices_.TextOf(code) : std::string();
        cells_[k].Quantity = 2 * k + 1 < pairs.size() ? pairs[2 * k + 1] : std::string();
    }
}

std::vector<std::string> TClaimGridModel::Store() const {
    std::vector<std::string> pairs;
    for (const TLine& line : cells_) {
        if (line.Empty()) continue;
        // Empty lines are skipped, so gaps in the grid close up in the stored list; without
        // CodeOf, every code is empty.
        pairs.push_back(choices_.CodeOf ? choices_.CodeOf(line.Category) : std::string());
        pairs.push_back(line.Quantity);
    }
    return pairs;
}

}  // namespace tn
