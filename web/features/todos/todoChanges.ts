// The notice that todos changed: this window's listeners run at once, other windows hear it on a channel.

export const TODOS_CHANNEL = 'brevana-todos-changed'
const MESSAGE = 'changed'

type Listener = () => void

const listeners = new Set<Listener>()
let channel: BroadcastChannel | null = null

function openChannel(): BroadcastChannel | null {
  try {
    return typeof BroadcastChannel === 'function' ? new BroadcastChannel(TODOS_CHANNEL) : null
  } catch {
    return null
  }
}

function runListeners(): void {
  for (const listener of [...listeners]) {
    try {
      listener()
    } catch (e) {
      console.error('A todo change listener failed:', e)
    }
  }
}

/** Adds a listener; the returned function removes it. The channel lives from the first listener to the last. */
export function onTodosChanged(listener: Listener): () => void {
  listeners.add(listener)
  if (!channel) {
    channel = openChannel()
    if (channel) channel.onmessage = (event: MessageEvent) => event.data === MESSAGE && runListeners()
  }
  let removed = false
  return () => {
    if (removed) return
    removed = true
    listeners.delete(listener)
    if (listeners.size === 0 && channel) {
      channel.close()
      channel = null
    }
  }
}

export function notifyTodosChanged(): void {
  runListeners()
  const own = channel
  const target = own ?? openChannel()
  if (!target) return
  try {
    target.postMessage(MESSAGE)
  } catch {
    // the local listeners have run; other windows miss this one
  } finally {
    if (!own) target.close()
  }
}
