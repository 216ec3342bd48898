/*
 * Drives the model key by key the way the widget does. For each key, the host's text, caret and
 * selection are copied into a TEditState, KeyPress decides, and its answer is applied back to the
 * FakeEditHost. Enter reproduces focus entry: the caret goes to the end, with everything selected
 * when the model auto-selects.
 */
#include "ModelHelpers.h"

namespace tn::test {

void ModelUnderTest::Type(const std::string& keys) {
    for (const char key : keys) {
        const TEditState state{host.text, host.cursor, host.selectionStart, host.selectionLength};
        const TKeyResult result = model.KeyPress(key, state);
        switch (result.Action) {
            // Pass and Discard leave the host text, caret and selection as they were.
            case TKeyResult::TAction::Pass:
            case TKeyResult::TAction::Discard:
                break;
            case TKeyResult::TAction::Insert: {
                int at = host.cursor;
                // The selection is erased before the length check, so typing over it at the limit
                // still replaces it.
                if (host.selectionLength > 0) {
                    host.text.erase(static_cast<size_t>(host.selectionStart),
                                    static_cast<size_t>(host.selectionLength));
                    at = host.selectionStart;
                }
                const int limit = model.MaxLength();
                // A limit of 0 means no limit. With limit 3 and "123", no selection, the key is
                // dropped; with "123" all selected, the text is erased first and the key is
                // inserted.
                if (limit > 0 && static_cast<int>(host.text.size()) >= limit) break;
                host.text.insert(static_cast<size_t>(at), 1, result.Key);
                host.cursor = at + 1;
                host.selectionStart = host.selectionLength = 0;
                break;
            }
            // Replace takes both the whole text and the caret position from the model's answer,
            // and clears any selection.
            case TKeyResult::TAction::Replace:
                host.text = result.Text;
                host.cursor = result.Cursor;
                host.selectionStart = host.selectionLength = 0;
                break;
        }
    }
}

void ModelUnderTest::Enter() {
    model.FocusEnter();
    host.cursor = static_cast<int>(host.text.size());
    if (model.AutoSelect()) {
        host.selectionStart = 0;
        host.selectionLength = static_cast<int>(host.text.size());
    }
}

}  // namespace tn::test
