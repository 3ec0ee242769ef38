#pragma once
// What a window wrote into its edits.  An edit shows a number rounded (one
// decimal on the venue page and in the polar tool, four in the survey), so
// its digits read back are another number.  The window remembers, per edit,
// the text it last wrote and the exact value that text stands for: read
// back while the edit still shows that text, it gives the exact value, and
// only a text the user changed is read as typed.  A value thus changes only
// where the user types, never by being shown.

#include <map>
#include <string>
#include <utility>

namespace rules {

struct WrittenText {
    std::string Text;
    double Exact = 0.0;  // what Text stands for, in the unit its window keeps
};

// Per edit the last WrittenText (or an Entry derived from it that carries
// more of the window's own).
template <class Edit, class Entry = WrittenText>
class WrittenTexts {
public:
    // `edit` is about to show entry.Text, standing for entry.Exact.
    void Wrote(const Edit* edit, Entry entry) { FEntries[edit] = std::move(entry); }

    // What was last written into `edit`; nullptr when nothing was.
    const Entry* Last(const Edit* edit) const {
        const auto it = FEntries.find(edit);
        return it == FEntries.end() ? nullptr : &it->second;
    }

    // The same while the edit still shows it (`shown`): nullptr once the
    // user has changed the text.
    const Entry* Unchanged(const Edit* edit, const std::string& shown) const {
        const Entry* e = Last(edit);
        return e != nullptr && e->Text == shown ? e : nullptr;
    }

    // What an edit showing `shown` stands for: the exact value while it is
    // the text written, else typed(shown), the number the user typed in the
    // unit kept.
    template <class Typed>
    double Read(const Edit* edit, const std::string& shown, Typed&& typed) const {
        const Entry* e = Unchanged(edit, shown);
        return e != nullptr ? e->Exact : typed(shown);
    }

private:
    std::map<const Edit*, Entry> FEntries;
};

}  // namespace rules
