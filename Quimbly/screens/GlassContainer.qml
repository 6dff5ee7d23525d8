import QtQuick

// Groups glass surfaces side by side with a spacing; without a system glass effect there is nothing to blend.
Row {
    property real groupSpacing: 8
    spacing: groupSpacing
}
