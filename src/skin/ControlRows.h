// A skinned window's controls as tables: one row per control, named by the control's
// objectName, with its place and sprites. A window makes each control from its row, so a new
// window needs rows, not new code.
#pragma once

#include "skin/SpriteButton.h"

#include <QByteArray>
#include <QRect>

#include <cstddef>

// A control with no tool tip: its name, its place and what it shows (a lamp's, a toggle's
// sprites).
template <typename Sprites> struct SpriteRow {
    const char* name;
    QRect place;
    Sprites sprites;
};

struct ButtonRow {
    const char* name;
    QRect place;
    const char* tip; // none for a button without a tool tip
    ButtonSprites sprites;
};

// The row of `rows` whose `key` is `name`; a window asks only for the rows it has.
template <typename Row, std::size_t N>
const Row& rowNamed(const Row (&rows)[N], const char* name, const char* Row::*key = &Row::name) {
    for (const Row& row : rows) {
        if (qstrcmp(row.*key, name) == 0)
            return row;
    }
    Q_UNREACHABLE();
}

// The button of `row`, a child of `parent`, painting from `sheets`.
inline SpriteButton* makeButton(const ButtonRow& row, const SkinSheets& sheets, QWidget* parent) {
    auto* made =
        new SpriteButton(QString::fromLatin1(row.name), row.place, sheets, row.sprites, parent);
    if (row.tip)
        made->setToolTip(QString::fromLatin1(row.tip));
    return made;
}
