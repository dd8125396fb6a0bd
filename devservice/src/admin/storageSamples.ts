// A few picture files for the running service's storage tab: two in the demo account's records and
// three that nothing names any more, uploaded days ago, so the orphan scan has something to find.
import type { State } from '../state'
import { DEMO_EMAIL } from '../seed'

// A 1×1 transparent PNG.
const PIXEL = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==', 'base64')

export function seedStorageSamples(state: State): void {
  const demo = state.userByEmail(DEMO_EMAIL)
  if (!demo) return
  const at = new Date(state.now() - 3 * 86_400_000).toISOString()
  const records = state.recordsOf(demo.id).slice(0, 2)
  for (let i = 0; i < 5; i++) {
    const path = `/uploads/images/sample-${i + 1}.png`
    state.uploads.set(path, { userId: demo.id, type: 'image/png', bytes: Buffer.concat([PIXEL, Buffer.alloc(i * 700)]), originalName: `sample-${i + 1}.png`, uploadedAt: at })
    const record = records[i]
    if (record) record.images = [...record.images, path]
  }
}
