import { describe, expect, it } from 'vitest'
import { createLatestRequest } from './useLatestRequest'

function deferred<T>() {
  let resolve!: (v: T) => void
  let reject!: (e: unknown) => void
  const promise = new Promise<T>((res, rej) => { resolve = res; reject = rej })
  return { promise, resolve, reject }
}

describe('latest request', () => {
  it('drops a late answer to an older load and aborts it', async () => {
    const req = createLatestRequest()
    const first = deferred<string>()
    const second = deferred<string>()
    let firstSignal!: AbortSignal
    const a = req.run(signal => { firstSignal = signal; return first.promise })
    const b = req.run(() => second.promise)
    expect(firstSignal.aborted).toBe(true)
    second.resolve('new')
    first.resolve('old')
    expect(await b).toEqual({ value: 'new' })
    expect(await a).toBeNull()
  })

  it('drops an older failure too', async () => {
    const req = createLatestRequest()
    const first = deferred<string>()
    const a = req.run(() => first.promise)
    const b = req.run(async () => 'fresh')
    first.reject(new Error('late failure'))
    expect(await a).toBeNull()
    expect(await b).toEqual({ value: 'fresh' })
  })

  it('applies nothing once disposed', async () => {
    const req = createLatestRequest()
    const pending = deferred<number>()
    const a = req.run(() => pending.promise)
    req.dispose()
    pending.resolve(1)
    expect(await a).toBeNull()
  })

  it('hands the latest error back', async () => {
    const req = createLatestRequest()
    expect(await req.run(async () => { throw new Error('x') })).toEqual({ error: new Error('x') })
  })
})
