import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ALERT_TEXTS, createAlertAudio, type AlertAudioContext } from './alertAudio'

class FakeSource {
  buffer: unknown = null
  onended: (() => void) | null = null
  started = 0
  stopped = 0
  connect = vi.fn()
  disconnect = vi.fn()
  start() {
    this.started++
  }
  stop() {
    this.stopped++
  }
}

/** A context that starts suspended and resumes when `allowResume` lets it. */
class FakeContext {
  state = 'suspended'
  sampleRate = 48_000
  destination = {}
  sources: FakeSource[] = []
  buffers: { length: number; data: Float32Array }[] = []
  closed = 0
  resumeCalls: { resolve: () => void; reject: (e: Error) => void }[] = []
  failSources = false
  resume() {
    return new Promise<void>((resolve, reject) => this.resumeCalls.push({ resolve, reject }))
  }
  suspendCalls = 0
  finishSuspend: (() => void) | null = null
  suspend() {
    this.suspendCalls++
    return new Promise<void>((resolve) => {
      this.finishSuspend = () => {
        this.state = 'suspended'
        resolve()
      }
    })
  }
  allowResume(state = 'running') {
    this.state = state
    for (const call of this.resumeCalls.splice(0)) call.resolve()
  }
  close() {
    this.closed++
    this.state = 'closed'
    return Promise.resolve()
  }
  createBuffer(_channels: number, length: number) {
    const data = new Float32Array(length)
    const buffer = { length, data, getChannelData: () => data }
    this.buffers.push(buffer)
    return buffer
  }
  createBufferSource() {
    if (this.failSources) throw new Error('no device')
    const source = new FakeSource()
    this.sources.push(source)
    return source
  }
}

function setUp() {
  const made: FakeContext[] = []
  const audio = createAlertAudio(() => {
    const ctx = new FakeContext()
    made.push(ctx)
    return ctx as unknown as AlertAudioContext
  })
  return { audio, made }
}

describe('playAlertSound', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('says so when the page has no audio context', async () => {
    const audio = createAlertAudio(() => null)
    expect(await audio.playAlertSound('ping', true)).toEqual({ ok: false, reason: 'unavailable', message: ALERT_TEXTS.unavailable })
  })

  it('plays once the context resumes, and synthesises each sound once per context', async () => {
    const { audio, made } = setUp()
    const first = audio.playAlertSound('chime', true)
    made[0]!.allowResume()
    expect(await first).toEqual({ ok: true })
    expect(await audio.playAlertSound('chime')).toEqual({ ok: true })
    const ctx = made[0]!
    expect(ctx.buffers).toHaveLength(1)
    expect(ctx.buffers[0]!.length).toBe(72_000)
    // The newer sound cuts the older one off.
    expect(ctx.sources.map((s) => [s.started, s.stopped])).toEqual([[1, 1], [1, 0]])
  })

  it('reports blocked when the resume has not finished after 2 s', async () => {
    const { audio } = setUp()
    let result: unknown
    void audio.playAlertSound('crystal').then((r) => (result = r))
    await vi.advanceTimersByTimeAsync(1_999)
    expect(result).toBeUndefined()
    await vi.advanceTimersByTimeAsync(1)
    expect(result).toEqual({ ok: false, reason: 'blocked', message: ALERT_TEXTS.blocked })
  })

  it('reports blocked when the resume ends but the context still does not run', async () => {
    const { audio, made } = setUp()
    const play = audio.playAlertSound('crystal')
    made[0]!.allowResume('suspended')
    expect(await play).toMatchObject({ ok: false, reason: 'blocked' })
  })

  it('answers superseded to a call that a newer one overtook', async () => {
    const { audio, made } = setUp()
    const older = audio.playAlertSound('ping')
    const newer = audio.playAlertSound('warm')
    made[0]!.allowResume()
    expect(await older).toEqual({ ok: false, reason: 'superseded', message: '' })
    expect(await newer).toEqual({ ok: true })
    expect(made[0]!.sources).toHaveLength(1)
  })

  it('answers superseded, not blocked, when an overtaken call times out', async () => {
    const { audio, made } = setUp()
    const older = audio.playAlertSound('ping')
    await vi.advanceTimersByTimeAsync(1_000)
    const newer = audio.playAlertSound('warm')
    await vi.advanceTimersByTimeAsync(1_000)
    expect(await older).toMatchObject({ reason: 'superseded' })
    made[0]!.allowResume()
    expect(await newer).toEqual({ ok: true })
  })

  it('reports failed when the source cannot start', async () => {
    const { audio, made } = setUp()
    const play = audio.playAlertSound('alert')
    made[0]!.failSources = true
    made[0]!.allowResume()
    expect(await play).toEqual({ ok: false, reason: 'failed', message: ALERT_TEXTS.failed })
  })

  it('replaces an interrupted context only when the user asked, with a fresh buffer cache', async () => {
    const { audio, made } = setUp()
    const warmUp = audio.playAlertSound('crystal', true)
    made[0]!.allowResume()
    await warmUp
    made[0]!.state = 'interrupted'
    void audio.playAlertSound('crystal')
    expect(made).toHaveLength(1)
    const revived = audio.playAlertSound('crystal', true)
    expect(made[0]!.closed).toBe(1)
    made[1]!.allowResume()
    expect(await revived).toEqual({ ok: true })
    expect(made[1]!.buffers).toHaveLength(1)
  })
})

describe('a quiet context', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  async function playedOnce() {
    const { audio, made } = setUp()
    const first = audio.playAlertSound('ping', true)
    made[0]!.allowResume()
    expect(await first).toEqual({ ok: true })
    return { audio, ctx: made[0]! }
  }

  it('rests once its last sound has ended, and wakes for the next', async () => {
    const { audio, ctx } = await playedOnce()
    expect(ctx.suspendCalls).toBe(0)
    ctx.sources[0]!.onended!()
    expect(ctx.suspendCalls).toBe(1)
    ctx.finishSuspend!()
    await vi.advanceTimersByTimeAsync(0)
    const next = audio.playAlertSound('ping')
    await vi.advanceTimersByTimeAsync(0)
    ctx.allowResume()
    expect(await next).toEqual({ ok: true })
    expect(ctx.sources).toHaveLength(2)
  })

  it('keeps running while another sound still plays', async () => {
    const { audio, ctx } = await playedOnce()
    expect(await audio.playAlertSound('warm')).toEqual({ ok: true })
    // The first one, cut off by the second, reports its end afterwards.
    ctx.sources[0]!.onended!()
    expect(ctx.suspendCalls).toBe(0)
    ctx.sources[1]!.onended!()
    expect(ctx.suspendCalls).toBe(1)
  })

  it('lets a resting context finish going to sleep before waking it for a new sound', async () => {
    const { audio, ctx } = await playedOnce()
    ctx.sources[0]!.onended!()
    const next = audio.playAlertSound('chime')
    await vi.advanceTimersByTimeAsync(0)
    // Resuming before the suspend lands would leave the new sound playing into a stopped context.
    expect(ctx.resumeCalls).toHaveLength(0)
    ctx.finishSuspend!()
    await vi.advanceTimersByTimeAsync(0)
    expect(ctx.resumeCalls).toHaveLength(1)
    ctx.allowResume()
    expect(await next).toEqual({ ok: true })
    expect(ctx.sources[1]!.started).toBe(1)
  })
})

describe('unlockAudio', () => {
  it('starts resuming and plays one silent sample without waiting', () => {
    const { audio, made } = setUp()
    audio.unlockAudio()
    const ctx = made[0]!
    expect(ctx.resumeCalls).toHaveLength(1)
    expect(ctx.buffers.map((b) => b.length)).toEqual([1])
    expect(ctx.sources[0]!.started).toBe(1)
    // Once the silent sample has played, nothing keeps the context awake.
    ctx.allowResume()
    ctx.sources[0]!.onended!()
    expect(ctx.suspendCalls).toBe(1)
  })

  it('swallows every failure', () => {
    expect(() => createAlertAudio(() => {
      throw new Error('no audio')
    }).unlockAudio()).not.toThrow()
    const { audio, made } = setUp()
    audio.unlockAudio()
    made[0]!.failSources = true
    expect(() => audio.unlockAudio()).not.toThrow()
  })
})
