#pragma once
// Pictures in the colours the screen shows. A desktop here draws in sRGB
// (Qt gives a window no other colour space), so a picture that carries
// another (an Adobe RGB camera JPEG, a Display P3 phone photo) is converted;
// shown as stored, its numbers would read as sRGB: dull, or wrongly tinted.

#include <QImage>

QImage InScreenColours(QImage picture);
