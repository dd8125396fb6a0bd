import { statfsSync } from 'node:fs'
import { freemem, totalmem } from 'node:os'
import type { FastifyPluginAsync } from 'fastify'
import { formatBytes } from '../admin/byteSize'
import { byDirectory, cleanOrphanFiles, cleanUserFiles, orphanFiles, storageByUser } from '../admin/storageFiles'
import { fail, ok } from '../envelope'
import type { State } from '../state'
import { wholeNumber } from './adminUsers'

const percent = (used: number, total: number) => (total > 0 ? Math.round((used / total) * 1000) / 10 : 0)

function serverInfo() {
  const total = totalmem()
  const free = freemem()
  const memory = { usedPercent: percent(total - free, total), usedFormatted: formatBytes(total - free), freeFormatted: formatBytes(free), totalFormatted: formatBytes(total) }
  try {
    const fs = statfsSync('/')
    const size = fs.blocks * fs.bsize
    const available = fs.bavail * fs.bsize
    const used = size - fs.bfree * fs.bsize
    return { memory, disk: { percent: percent(used, size), usedFormatted: formatBytes(used), availableFormatted: formatBytes(available), totalFormatted: formatBytes(size) } }
  } catch {
    return { memory }
  }
}

/** The console's storage tab: statistics, the ranking by used space, orphan and per-user cleaning. */
export const adminStorageRoutes: FastifyPluginAsync<{ state: State }> = async (app, { state }) => {
  app.get('/admin/storage/stats', async () => {
    let totalSize = 0
    for (const file of state.uploads.values()) totalSize += file.bytes.length
    return ok({
      stats: { totalFiles: state.uploads.size, totalSize, orphanFiles: orphanFiles(state).length },
      formattedStats: { totalSize: formatBytes(totalSize), byDirectory: byDirectory(state) },
      serverInfo: serverInfo(),
    })
  })

  app.get<{ Querystring: { limit?: string } }>('/admin/rankings/storage', async (req, reply) => {
    const limit = wholeNumber(req.query.limit, 50, 200)
    if (limit === null) return fail(reply, 400, 'limit 须为 1 到 200 的整数')
    const used = storageByUser(state)
    const ranking = [...state.users.values()]
      .map(user => ({ user, storage: used.get(user.id) ?? { usedBytes: 0, imageCount: 0 } }))
      .sort((a, b) => b.storage.usedBytes - a.storage.usedBytes || a.user.id - b.user.id)
      .slice(0, limit)
      .map(({ user, storage }, i) => ({
        rank: i + 1, userId: user.id, nickname: user.nickname, email: user.email, avatar: user.avatar,
        storage: { ...storage, usedFormatted: formatBytes(storage.usedBytes) },
      }))
    let totalStorageUsed = 0
    for (const s of used.values()) totalStorageUsed += s.usedBytes
    const totalUsers = state.users.size
    const avgStoragePerUser = totalUsers ? Math.round(totalStorageUsed / totalUsers) : 0
    return ok({
      ranking,
      summary: { totalUsers, totalStorageUsed, totalStorageFormatted: formatBytes(totalStorageUsed), avgStoragePerUser, avgStorageFormatted: formatBytes(avgStoragePerUser) },
    })
  })

  app.get('/admin/storage/orphan-files', async () => ok(orphanFiles(state)))

  app.delete('/admin/storage/clean-orphan-files', async () => {
    const done = cleanOrphanFiles(state)
    return ok(done, `已删除 ${done.deletedFiles} 个孤立文件`)
  })

  app.delete<{ Params: { userId: string } }>('/admin/storage/clean-user-files/:userId', async (req, reply) => {
    const id = /^\d+$/.test(req.params.userId) ? Number(req.params.userId) : NaN
    if (!state.users.has(id)) return fail(reply, 404, '用户不存在')
    const done = cleanUserFiles(state, id)
    return ok(done, `已清理用户 ${id} 的 ${done.deletedFiles} 个文件`)
  })
}
