#!/usr/bin/env python3
"""Writes an MQTT project file with N variables (default 128) for the start-up benchmark.

Layout: five little-endian u16 (serialCode, uploadPeriod, replyWait, commandInterval, protocolWord),
the 670-byte MQTT record, the u16 count, then N records of 128 bytes.
"""
import struct
import sys


def text(value, width):
    data = value.encode("gbk")
    assert len(data) < width
    return data + b"\0" * (width - len(data))


def mqtt_record():
    fields = [("300", 10), ("cloud.example.com", 50), ("1811", 10), ("user", 100), ("pass", 100),
              ("sub", 100), ("pub", 100), ("", 100), ("none", 100)]
    record = b"".join(text(v, w) for v, w in fields)
    assert len(record) == 670
    return record


def variable(i):
    kind = 3 | (1 << 3) | (1 << 6)  # holding register, signed 16-bit, station 1
    record = struct.pack("<HHB", i, kind, 1)
    record += text(f"bind{i}", 20) + text(f"温度{i}", 20) + bytes([1, 0, 1])
    record += text("℃", 20) + text("60", 10) + bytes([1, 0])
    record += text("100", 12) + text("0", 12) + text("10", 12) + text("0", 12)
    assert len(record) == 128
    return record


def main():
    path = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 128
    head = struct.pack("<5H", 0x0810, 8, 100, 200, 0)
    body = b"".join(variable(i) for i in range(count))
    with open(path, "wb") as f:
        f.write(head + mqtt_record() + struct.pack("<H", count) + body)


if __name__ == "__main__":
    main()
