// The claim lines of the claim details screen as a grid of category and quantity cells, with
// the grid's rules: which cells may be edited, how long a quantity may be, deleting a line,
// and reading and writing the form's claim-line list (field 20: category code, quantity,
// category code, quantity, ...). Plain C++; the screen shows it in a table.
//
// Rows are numbered as the grid shows them: row 0 is the header, claim lines start at row 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tn {

// The category choices of the grid: the texts of the drop-down in order, and the two
// conversions between a stored code and its text (both empty for an unknown one).
struct TCategoryChoices {
    std::vector<std::string> Texts;
    std::function<std::string(const std::string& code)> TextOf;
    std::function<std::string(const std::string& text)> CodeOf;
};

class TClaimGridModel {
  public:
    static constexpr int kColumnCategory = 0;
    static constexpr int kColumnQuantity = 1;
    static constexpr int kColumnCount = 2;
    static constexpr int kMinRowCount = 21;  // the header and 20 claim lines
    static constexpr std::size_t kMaxQuantityLength = 11;

    TClaimGridModel();

    // Sets the choices; the row count becomes at least the number of choices plus one.
    void SetCategories(TCategoryChoices choices);
    const TCategoryChoices& Categories() const { return choices_; }

    // Rows including the header: the larger of 21 and the number of choices plus one, and,
    // for a form with more claim lines than that holds, the lines plus one empty row.
    int RowCount() const { return static_cast<int>(cells_.size()) + 1; }

    // The cell's text; empty outside the grid and for the header row.
    const std::string& Cell(int row, int column) const;
    // Sets a cell of a claim line (ignored outside the grid).
    void SetCell(int row, int column, const std::string& text);

    // The header row never; row 1 always; a later row when the row above holds a category or
    // a quantity, so lines are entered from the top without gaps.
    bool CanEditCell(int row, int column) const;
    // A quantity may hold at most 11 characters.
    static bool QuantityAccepted(const std::string& text) {
        return text.size() <= kMaxQuantityLength;
    }
    inline static const char* const kQuantityTooLong = "Quantity cannot exceed 11 characters";

    // Moves every line below the row up by one and empties the last row. Ignored for the
    // header row and rows outside the grid.
    void DeleteLine(int row);

    // Fills the grid from the form's list: pair k goes to row k + 1, its code shown as its
    // category text (empty for an unknown code), its quantity as stored. A last code without
    // a quantity is a line with an empty quantity. The grid grows when the lines need it.
    void Load(const std::vector<std::string>& pairs);
    // The list to store: each row with a category or a quantity, in grid order, as the
    // category's code (empty when the text names none) and the quantity as it stands.
    std::vector<std::string> Store() const;

  private:
    struct TLine {
        std::string Category;
        std::string Quantity;
        bool Empty() const { return Category.empty() && Quantity.empty(); }
    };
    int MinRowCount() const;
    void Resize(int rowCount);

    TCategoryChoices choices_;
    std::vector<TLine> cells_;  // row r is cells_[r - 1]
};

}  // namespace tn
