import { describe, expect, it } from 'vitest'
import { adminToken } from '../admin/adminTestSupport'
import { DEMO_EMAIL } from '../seed'
import { NOW, makeApp } from '../testApp'

const HOUR = 3600_000
const at = (msBeforeNow: number) => new Date(NOW - msBeforeNow).toISOString()

// An old file a record names, an old one nothing names, one uploaded an hour ago and one of unknown age.
function withFiles() {
  const t = makeApp()
  const demo = t.state.userByEmail(DEMO_EMAIL)!.id
  const file = (path: string, size: number, uploadedAt?: string) =>
    t.state.uploads.set(path, { userId: demo, type: 'image/png', bytes: Buffer.alloc(size), originalName: 'p.png', ...(uploadedAt ? { uploadedAt } : {}) })
  file('/uploads/images/named.png', 100, at(72 * HOUR))
  file('/uploads/images/lost.png', 1536, at(25 * HOUR))
  file('/uploads/images/draft.png', 300, at(HOUR))
  file('/uploads/images/unknown.png', 400)
  t.state.records.get(1)!.images = ['/uploads/images/named.png']
  return { t, demo }
}

describe('console storage', () => {
  it('lists as orphans only unnamed files a day old, and cleans exactly those', async () => {
    const { t } = withFiles()
    const token = await adminToken(t, 'admin@velquora.test')
    const scan = (await t.call('GET', '/api/admin/storage/orphan-files', { token })).body.data
    expect(scan).toEqual([{ path: '/uploads/images/lost.png', relativePath: 'images/lost.png', size: 1536, sizeFormatted: '1.5 KB', lastModified: at(25 * HOUR) }])
    const clean = (await t.call('DELETE', '/api/admin/storage/clean-orphan-files', { token })).body.data
    expect(clean).toMatchObject({ deletedFiles: 1, reclaimedSize: '1.5 KB' })
    expect([...t.state.uploads.keys()].sort()).toEqual(['/uploads/images/draft.png', '/uploads/images/named.png', '/uploads/images/unknown.png'])
    expect((await t.call('DELETE', '/api/admin/storage/clean-orphan-files', { token: await adminToken(t, 'readonly@velquora.test') })).status).toBe(403)
  })

  it('counts files per directory and ranks the accounts by used space', async () => {
    const { t, demo } = withFiles()
    const token = await adminToken(t, 'admin@velquora.test')
    const stats = (await t.call('GET', '/api/admin/storage/stats', { token })).body.data
    expect(stats.stats).toEqual({ totalFiles: 4, totalSize: 2336, orphanFiles: 1 })
    expect(stats.formattedStats.byDirectory).toEqual({ images: { files: 4, size: 2336, sizeFormatted: '2.28 KB' } })
    expect(stats.serverInfo.memory.totalFormatted).toMatch(/B$/)
    const { ranking, summary } = (await t.call('GET', '/api/admin/rankings/storage?limit=50', { token })).body.data
    expect(ranking[0]).toMatchObject({ rank: 1, userId: demo, storage: { usedFormatted: '2.28 KB', imageCount: 4 } })
    expect(summary).toMatchObject({ totalUsers: 5, totalStorageUsed: 2336, avgStoragePerUser: 467 })
  })

  it('cleans every file of one account and puts its avatar back to the default', async () => {
    const { t, demo } = withFiles()
    t.state.users.get(demo)!.avatar = '/uploads/images/draft.png'
    const token = await adminToken(t, 'admin@velquora.test')
    const res = await t.call('DELETE', `/api/admin/storage/clean-user-files/${demo}`, { token })
    expect(res.body.data).toMatchObject({ deletedFiles: 4, reclaimedSize: '2.28 KB' })
    expect(t.state.uploads.size).toBe(0)
    expect(t.state.users.get(demo)!.avatar).toBe('default')
    expect((await t.call('DELETE', '/api/admin/storage/clean-user-files/999', { token })).status).toBe(404)
  })
})
