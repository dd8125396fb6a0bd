// Uploads are multipart form data; the browser adds the boundary to this content type.
export const MULTIPART = { headers: { 'Content-Type': 'multipart/form-data' } }

export function formWith(field: string, files: Blob[]): FormData {
  const body = new FormData()
  for (const file of files) body.append(field, file)
  return body
}
