#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A Modbus RTU slave from pymodbus on a serial port (a pseudo-terminal in the tests), for reading with dtuconf-cli.

    pymodbus_rtu_server.py PORT

Station 1 holds:
  holding registers 100..105: 0x41BC 0x0000 (23.5, high word first), 0x0000 0x41BC (23.5, low word first),
                              0xFFFE 0x7960 (-100000, high word first)
  input register 10: 1234; coil 5: 1; discrete input 7: 0
Station 2 holds holding register 0: 42. Any other address is refused with exception 2 (illegal data address);
any other station gets no reply. 9600 baud, 8 data bits, no parity, 1 stop bit. Prints "ready" once listening.
"""
import asyncio
import sys

from pymodbus.datastore import ModbusServerContext, ModbusSlaveContext, ModbusSparseDataBlock
from pymodbus.server import StartAsyncSerialServer
from pymodbus.transaction import ModbusRtuFramer


def station(hr=None, ir=None, co=None, di=None):
    return ModbusSlaveContext(
        hr=ModbusSparseDataBlock(hr or {}), ir=ModbusSparseDataBlock(ir or {}),
        co=ModbusSparseDataBlock(co or {}), di=ModbusSparseDataBlock(di or {}), zero_mode=True)


async def main(port):
    context = ModbusServerContext(slaves={
        1: station(hr={100: 0x41BC, 101: 0x0000, 102: 0x0000, 103: 0x41BC, 104: 0xFFFE, 105: 0x7960},
                   ir={10: 1234}, co={5: 1}, di={7: 0}),
        2: station(hr={0: 42}),
    }, single=False)
    server = await StartAsyncSerialServer(context=context, framer=ModbusRtuFramer, port=port, baudrate=9600,
                                          bytesize=8, parity="N", stopbits=1, ignore_missing_slaves=True,
                                          defer_start=True)
    await server.start()
    print("ready", flush=True)
    await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1]))
