/* The six DejaVu faces the window and the figures draw with, stored in the
   program. Each face has a start and an end symbol. */
    .section .rodata
    .balign 16

#define OLV_FACE(name, file)  \
    .global name;             \
    .global name##_end;       \
name:                         \
    .incbin file;             \
name##_end:                   \
    .byte 0;                  \
    .balign 16

OLV_FACE(olv_font_sans, OLV_FONT_SANS)
OLV_FACE(olv_font_bold, OLV_FONT_BOLD)
OLV_FACE(olv_font_mono, OLV_FONT_MONO)
OLV_FACE(olv_font_serif, OLV_FONT_SERIF)
OLV_FACE(olv_font_serif_it, OLV_FONT_SERIF_IT)
OLV_FACE(olv_font_serif_bf, OLV_FONT_SERIF_BF)

    .section .note.GNU-stack,"",@progbits
