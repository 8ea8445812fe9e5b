# Prints the advance widths of U+0020..U+007E of a TrueType font, in
# thousandths of an em, as the axis-title width table in
# src/figures/text.cpp holds them for DejaVu Sans Bold:
#   python3 title_widths.py /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
import struct, sys
def widths(path):
    data = open(path,'rb').read()
    n = struct.unpack('>H', data[4:6])[0]
    tables = {}
    for i in range(n):
        tag, cs, off, ln = struct.unpack('>4sIII', data[12+16*i:28+16*i])
        tables[tag.decode()] = (off, ln)
    upem = struct.unpack('>H', data[tables['head'][0]+18:tables['head'][0]+20])[0]
    nhm = struct.unpack('>H', data[tables['hhea'][0]+34:tables['hhea'][0]+36])[0]
    hoff = tables['hmtx'][0]
    adv = [struct.unpack('>H', data[hoff+4*i:hoff+4*i+2])[0] for i in range(nhm)]
    coff = tables['cmap'][0]
    nt = struct.unpack('>H', data[coff+2:coff+4])[0]
    sub = None
    for i in range(nt):
        pid, eid, off = struct.unpack('>HHI', data[coff+4+8*i:coff+12+8*i])
        if pid == 3 and eid == 1: sub = coff + off
    fmt, ln = struct.unpack('>HH', data[sub:sub+4])
    assert fmt == 4
    segx2 = struct.unpack('>H', data[sub+6:sub+8])[0]; seg = segx2//2
    ends = struct.unpack('>%dH'%seg, data[sub+14:sub+14+segx2])
    starts = struct.unpack('>%dH'%seg, data[sub+16+segx2:sub+16+2*segx2])
    deltas = struct.unpack('>%dh'%seg, data[sub+16+2*segx2:sub+16+3*segx2])
    rofs_at = sub+16+3*segx2
    rofs = struct.unpack('>%dH'%seg, data[rofs_at:rofs_at+segx2])
    def glyph(c):
        for i in range(seg):
            if starts[i] <= c <= ends[i]:
                if rofs[i] == 0: return (c + deltas[i]) & 0xFFFF
                a = rofs_at + 2*i + rofs[i] + 2*(c-starts[i])
                g = struct.unpack('>H', data[a:a+2])[0]
                return (g + deltas[i]) & 0xFFFF if g else 0
        return 0
    def w(c):
        g = glyph(c); return adv[min(g, nhm-1)] / upem
    return w
w = widths(sys.argv[1])
print(','.join('%d' % round(w(c)*1000) for c in range(32,127)))
print('max', max(w(c) for c in range(32,127)), 'ellipsis', w(0x2026))
