// The page's one audio context and the alert player over it. Browsers start a context suspended until
// a user gesture, and WebKit may "interrupt" one (another app took the device), so every play first
// revives or resumes it, and never waits more than two seconds for that.
import { DEFAULT_ALERT_SOUND, isAlertSoundId, synthesizeAlertSound, type AlertSoundId } from './alertSounds'

/** The part of an AudioContext the player uses; tests hand in a fake. */
export interface AlertAudioContext {
  readonly state: string
  readonly sampleRate: number
  readonly destination: AudioNode
  resume(): Promise<void>
  /** Absent on some stand-ins; the player then leaves the context running. */
  suspend?(): Promise<void>
  close(): Promise<void>
  createBuffer(channels: number, length: number, sampleRate: number): AudioBuffer
  createBufferSource(): AudioBufferSourceNode
}

export type AlertPlayResult = { ok: true } | { ok: false; reason: 'unavailable' | 'blocked' | 'superseded' | 'failed'; message: string }

export const ALERT_TEXTS = {
  unavailable: '当前浏览器无法启用提示音，请换用支持音频的浏览器重试。',
  blocked: '提示音未能启动，请回到页面再次点击音色，并检查浏览器标签页是否静音。',
  failed: '提示音播放失败，请再次选择音色；若仍无声，请检查系统输出设备与音量。',
}

const RESUME_LIMIT_MS = 2_000

type ContextMaker = () => AlertAudioContext | null

/** The standard constructor, else WebKit's prefixed one; null where the page has neither. */
export const browserAudioContext: ContextMaker = () => {
  if (typeof window === 'undefined') return null
  const w = window as unknown as { AudioContext?: new () => AlertAudioContext; webkitAudioContext?: new () => AlertAudioContext }
  const Maker = w.AudioContext ?? w.webkitAudioContext
  return Maker ? new Maker() : null
}

export function createAlertAudio(makeContext: ContextMaker) {
  let context: AlertAudioContext | null = null
  let buffers = new Map<AlertSoundId, AudioBuffer>()
  let current: AudioBufferSourceNode | null = null
  let sequence = 0
  // Sources still sounding and plays still waiting for the context. A running context renders silence
  // without end (a thread of the web process, the output device held open), so it rests between sounds.
  let sounding = 0
  let waiting = 0
  /** A suspend on its way: a play waits for it, or the context would stop under the new sound. */
  let resting: Promise<void> | null = null

  function restWhenQuiet(ctx: AlertAudioContext): void {
    if (sounding > 0 || waiting > 0 || ctx !== context || ctx.state !== 'running' || resting || !ctx.suspend) return
    let asked: Promise<void>
    try {
      asked = ctx.suspend()
    } catch {
      return
    }
    const done = asked.catch(() => {}).then(() => {
      if (resting === done) resting = null
    })
    resting = done
  }

  function getContext(revive: boolean): AlertAudioContext | null {
    if (context && context.state === 'interrupted' && revive) {
      context.close().catch(() => {})
      context = null
    }
    if (!context || context.state === 'closed') {
      try {
        context = makeContext()
      } catch {
        context = null
      }
      buffers = new Map()
      current = null
      sounding = 0
      resting = null
    }
    return context
  }

  async function resume(ctx: AlertAudioContext): Promise<void> {
    const suspending = resting
    if (!suspending && ctx.state === 'running') return
    let timer: ReturnType<typeof setTimeout> | undefined
    const limit = new Promise<never>((_, reject) => {
      timer = setTimeout(() => reject(new Error('Audio resume timed out')), RESUME_LIMIT_MS)
    })
    // Asked at once when nothing is in the way: inside a user gesture is where a browser allows it.
    const resumed = suspending ? suspending.then(() => ctx.resume()) : ctx.resume()
    try {
      await Promise.race([resumed, limit])
    } finally {
      clearTimeout(timer)
    }
    if (ctx.state !== 'running') throw new Error('Audio context is not running')
  }

  function bufferFor(ctx: AlertAudioContext, id: AlertSoundId): AudioBuffer {
    let buffer = buffers.get(id)
    if (!buffer) {
      const samples = synthesizeAlertSound(id, ctx.sampleRate)
      buffer = ctx.createBuffer(1, samples.length, ctx.sampleRate)
      buffer.getChannelData(0).set(samples)
      buffers.set(id, buffer)
    }
    return buffer
  }

  function startSource(ctx: AlertAudioContext, buffer: AudioBuffer): AudioBufferSourceNode {
    const source = ctx.createBufferSource()
    source.buffer = buffer
    source.connect(ctx.destination)
    source.onended = () => {
      source.disconnect()
      if (current === source) current = null
      if (ctx === context) sounding -= 1
      restWhenQuiet(ctx)
    }
    source.start()
    sounding += 1
    return source
  }

  async function playAlertSound(id: string = DEFAULT_ALERT_SOUND, userInitiated = false): Promise<AlertPlayResult> {
    const mine = ++sequence
    const ctx = getContext(userInitiated)
    if (!ctx) return { ok: false, reason: 'unavailable', message: ALERT_TEXTS.unavailable }
    waiting += 1
    try {
      await resume(ctx)
    } catch {
      if (mine !== sequence) return { ok: false, reason: 'superseded', message: '' }
      return { ok: false, reason: 'blocked', message: ALERT_TEXTS.blocked }
    } finally {
      waiting -= 1
    }
    if (mine !== sequence || ctx !== context) {
      restWhenQuiet(ctx)
      return { ok: false, reason: 'superseded', message: '' }
    }
    try {
      try {
        current?.stop()
      } catch {
        // Already stopped.
      }
      current = startSource(ctx, bufferFor(ctx, isAlertSoundId(id) ? id : DEFAULT_ALERT_SOUND))
      return { ok: true }
    } catch {
      restWhenQuiet(ctx)
      return { ok: false, reason: 'failed', message: ALERT_TEXTS.failed }
    }
  }

  /** Run inside a user gesture: the context may only start there. Never fails. */
  function unlockAudio(): void {
    try {
      const ctx = getContext(true)
      if (!ctx) return
      resume(ctx).catch(() => {})
      startSource(ctx, ctx.createBuffer(1, 1, ctx.sampleRate))
    } catch {
      // Unlocking is only a chance to be allowed to play later.
    }
  }

  return { playAlertSound, unlockAudio }
}

export const pageAlertAudio = createAlertAudio(browserAudioContext)

export const playAlertSound = (id?: string, userInitiated?: boolean) => pageAlertAudio.playAlertSound(id, userInitiated)
