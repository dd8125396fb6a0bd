import { loadCatalog } from "./catalog.mjs";
loadCatalog();
