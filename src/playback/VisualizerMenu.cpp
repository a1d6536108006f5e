/*
 * Builds the visualizer's popup menu and connects the area's click and menu request to the
 * choices. Each handler changes the Visualizer first and calls save second, so what is saved
 * includes the new choice. The handlers refer to the Visualizer without owning it, so it must
 * outlive the menu.
 */
#include "playback/VisualizerMenu.h"

#include "playback/Visualizer.h"
#include "skin/VisualizerArea.h"

#include <QActionGroup>
#include <QMenu>

namespace {

template <class Value, class Set>
void addChoices(QMenu& menu, std::initializer_list<std::pair<const char*, Value>> items,
                Value current, Set set) {
    // An action group is exclusive by default, so marking one entry unmarks the others of its set;
    // the modes and the falloff speeds each get their own group.
    auto* group = new QActionGroup(&menu);
    for (const auto& [text, value] : items) {
        QAction* action = menu.addAction(QString::fromLatin1(text));
        action->setCheckable(true);
        action->setChecked(value == current);
        action->setActionGroup(group);
        // Uses triggered, not toggled: the entry losing its mark toggles too and would set its old
        // value again.
        QObject::connect(action, &QAction::triggered, &menu,
                         [set, choice = value] { set(choice); });
    }
}

} // namespace

void FillVisualizerMenu(QMenu& menu, Visualizer& visualizer, const std::function<void()>& save) {
    using enum VisualizerMode;
    addChoices<VisualizerMode>(
        menu, {{"&Analyser", Analyser}, {"&Oscilloscope", Oscilloscope}, {"O&ff", Off}},
        visualizer.mode(), [&visualizer, save](VisualizerMode mode) {
            visualizer.setMode(mode);
            save();
        });
    menu.addSeparator();
    QAction* peaks = menu.addAction(QStringLiteral("&Peaks"));
    peaks->setCheckable(true);
    peaks->setChecked(visualizer.peaks());
    // Connected after the mark is set, so filling the menu neither changes the choice nor saves.
    QObject::connect(peaks, &QAction::toggled, &menu, [&visualizer, save](bool on) {
        visualizer.setPeaks(on);
        save();
    });
    menu.addSeparator();
    addChoices<Falloff>(menu, {{"&Slow falloff", Falloff::Slow}, {"Fas&t falloff", Falloff::Fast}},
                        visualizer.falloff(), [&visualizer, save](Falloff falloff) {
                            visualizer.setFalloff(falloff);
                            save();
                        });
}

void ConnectVisualizerArea(VisualizerArea& area, Visualizer& visualizer,
                           std::function<void()> save) {
    QObject::connect(&area, &VisualizerArea::clicked, &visualizer, [&visualizer, save] {
        visualizer.cycleMode();
        save();
    });
    QObject::connect(&area, &VisualizerArea::menuRequested, &visualizer,
                     [&area, &visualizer, save](QPoint at) {
                         // Built afresh each time: its marks show the choices as they are now.
                         auto* menu = new QMenu(&area);
                         menu->setObjectName(QStringLiteral("mnuVisualizer"));
                         // popup() returns at once, so the menu lives on the heap and deletes
                         // itself when closed.
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         FillVisualizerMenu(*menu, visualizer, save);
                         menu->popup(at);
                     });
}
