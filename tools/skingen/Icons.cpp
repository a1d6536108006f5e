/*
 * Supplies the button symbols as rows of text, one character per pixel, built anew on each call
 * with no shared state. Within one symbol the rows are equally long. The transport symbols vary in
 * size (play is 5 x 9, previous is 10 x 7), while the window and mini transport symbols all fill a
 * 5 x 5 grid.
 */
#include "Icons.h"

namespace skingen::icons {

QStringList previous() {
    return {"##...#...#", "##..##..##", "##.###.###", "##########",
            "##.###.###", "##..##..##", "##...#...#"};
}
QStringList play() {
    return {"#....", "##...", "###..", "####.", "#####", "####.", "###..", "##...", "#...."};
}
QStringList pause() {
    return {"##.##", "##.##", "##.##", "##.##", "##.##", "##.##", "##.##"};
}
QStringList stop() {
    return {"#######", "#######", "#######", "#######", "#######", "#######", "#######"};
}
QStringList next() {
    return {"#...#...##", "##..##..##", "###.###.##", "##########",
            "###.###.##", "##..##..##", "#...#...##"};
}
QStringList eject() {
    return {"...#...", "..###..", ".#####.", "#######", ".......", "#######", "#######"};
}
// The lower three rows are the upper three turned by 180 degrees, so change both halves together.
QStringList repeat() {
    return {"...#.....", "#######..", "#..#...#.", "#.......#",
            ".#...#..#", "..#######", ".....#..."};
}

QStringList menu() {
    return {"#####", ".....", "#####", ".....", "#####"};
}
QStringList minimize() {
    return {".....", ".....", ".....", "#####", "#####"};
}
QStringList shade() {
    return {"#####", "#####", ".....", ".....", "....."};
}
QStringList expand() {
    return {"#####", "#...#", "#...#", "#...#", "#####"};
}
QStringList close() {
    return {"##.##", ".###.", "..#..", ".###.", "##.##"};
}
QStringList smallPrevious() {
    return {"#...#", "#..##", "#.###", "#..##", "#...#"};
}
QStringList smallPlay() {
    return {".#...", ".##..", ".###.", ".##..", ".#..."};
}
// The blank outer columns keep this 5 x 5 like its neighbours, so one offset places every mini
// transport symbol.
QStringList smallPause() {
    return {".#.#.", ".#.#.", ".#.#.", ".#.#.", ".#.#."};
}
QStringList smallStop() {
    return {".....", ".###.", ".###.", ".###.", "....."};
}
QStringList smallNext() {
    return {"#...#", "##..#", "###.#", "##..#", "#...#"};
}
QStringList smallEject() {
    return {"..#..", ".###.", "#####", ".....", "#####"};
}

} // namespace skingen::icons
