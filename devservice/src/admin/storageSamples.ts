// A few picture files for the running service's storage tab: uploads of the demo account that
// nothing names any more, made days ago, so the orphan scan has something to find. No record gets
// one, so the other pages look as they always did.
import type { State } from '../state'
import { DEMO_EMAIL } from '../seed'

// A 1×1 transparent PNG.
const PIXEL = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==', 'base64')

export function seedStorageSamples(state: State): void {
  const demo = state.userByEmail(DEMO_EMAIL)
  if (!demo) return
  const uploadedAt = new Date(state.now() - 3 * 86_400_000).toISOString()
  for (let i = 1; i <= 3; i++) {
    const path = `/uploads/images/sample-${i}.png`
    state.uploads.set(path, { userId: demo.id, type: 'image/png', bytes: Buffer.concat([PIXEL, Buffer.alloc(i * 700)]), originalName: `sample-${i}.png`, uploadedAt })
  }
}
