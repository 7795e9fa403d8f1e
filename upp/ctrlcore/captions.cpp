#include "captions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <climits>
#include <vector>

namespace Upp {

namespace {

// Buttons, and anything else that shows its own text, name themselves.
bool NeedsCaption(const QWidget& w)
{
    return !qobject_cast<const QLabel*>(&w) && !qobject_cast<const QAbstractButton*>(&w) &&
           (w.focusPolicy() & Qt::TabFocus) && w.accessibleName().isEmpty();
}

} // namespace

void PairCaptions(QWidget& window)
{
    // Qt names a field from a buddy label among its siblings, so pair within each parent.
    std::vector<QWidget*> parents{&window};
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->window() == &window)
            parents.push_back(w);

    for (QWidget* parent : parents) {
        std::vector<QLabel*> captions;
        std::vector<QWidget*> fields;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow())
                continue;
            if (auto* label = qobject_cast<QLabel*>(w))
                captions.push_back(label);
            else if (NeedsCaption(*w))
                fields.push_back(w);
        }
        // A field some label already names is left alone, and so is that label.
        for (const QLabel* label : captions)
            std::erase(fields, label->buddy());
        std::erase_if(captions, [](const QLabel* label) {
            return label->buddy() != nullptr || label->text().isEmpty();
        });

        for (QWidget* field : fields) {
            const QRect f = field->geometry();
            QLabel* best = nullptr;
            int best_gap = INT_MAX;
            for (QLabel* label : captions) {
                const QRect l = label->geometry();
                const int mid = l.center().y();
                if (mid < f.top() || mid > f.bottom() || l.right() >= f.left())
                    continue;
                if (const int gap = f.left() - l.right(); gap < best_gap) {
                    best_gap = gap;
                    best = label;
                }
            }
            if (!best)
                continue;
            // A buddy turns '&' into a mnemonic, which would change what the caption shows.
            if (best->text().contains(QLatin1Char('&')))
                field->setAccessibleName(best->text());
            else
                best->setBuddy(field);
            std::erase(captions, best);
        }
    }
}

} // namespace Upp
