import { afterEach, describe, expect, it, vi } from 'vitest'
import { notifyTodosChanged, onTodosChanged, TODOS_CHANNEL } from './todoChanges'

let stops: Array<() => void> = []
afterEach(() => {
  stops.forEach((stop) => stop())
  stops = []
})

/** Resolves with the next message another "window" hears on the channel. */
function otherWindow(): { heard: Promise<unknown>; close: () => void } {
  const channel = new BroadcastChannel(TODOS_CHANNEL)
  const heard = new Promise((resolve) => (channel.onmessage = (e: MessageEvent) => resolve(e.data)))
  return { heard, close: () => channel.close() }
}

describe('todo change notices', () => {
  it('runs each local listener once, skips a throwing one, and posts "changed" to other windows', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const other = otherWindow()
    const seen = vi.fn()
    stops.push(onTodosChanged(() => {
      throw new Error('broken')
    }))
    stops.push(onTodosChanged(seen))
    notifyTodosChanged()
    await expect(other.heard).resolves.toBe('changed')
    other.close()
    expect(seen).toHaveBeenCalledTimes(1)
  })

  it('reaches other windows after the last local listener went', async () => {
    const stop = onTodosChanged(() => {})
    stop()
    const other = otherWindow()
    notifyTodosChanged()
    await expect(other.heard).resolves.toBe('changed')
    other.close()
  })

  it('runs local listeners on a message from another window, ignoring other data', async () => {
    let resolve!: () => void
    const ran = new Promise<void>((r) => (resolve = r))
    const seen = vi.fn(() => resolve())
    stops.push(onTodosChanged(seen))
    const sender = new BroadcastChannel(TODOS_CHANNEL)
    sender.postMessage('other')
    sender.postMessage('changed')
    await ran
    sender.close()
    expect(seen).toHaveBeenCalledTimes(1)
  })
})
